// Composite formatting: "{index[,alignment][:format]}" with "{{" and "}}" as escapes, and the
// number formats of the placeholders (NumberFormats.cpp).

#include "halvex/application/feedback/MessageFormat.h"

#include <string_view>

#include <fmt/format.h>

#include "application/feedback/NumberFormats.h"

namespace Halvex::Application {
namespace {

// Turns a message template and its arguments into the finished text in one left-to-right pass.
// ComposeMessage copies literal characters, parses each placeholder and has FormatValue render the
// argument, which is then padded and appended. Numbers go on to the formatters in
// NumberFormats.cpp. A malformed template, a missing argument or a refused number format ends in
// Fail, which throws, so the caller gets either the whole text or none.
constexpr int MaxIndex = 999999;
constexpr int MaxAlignment = 999999;

[[noreturn]] void Fail(const std::string& format, std::string_view what) {
  throw MessageFormatError(fmt::format("Message format \"{}\": {}", format, what));
}

std::string FormatValue(const FormatArgument& argument, const std::string& formatPart, const std::string& format,
                        int index) {
  const FormatArgument::Value& value = argument.Get();
  // An argument without a value becomes empty text, which ComposeMessage still pads to the
  // alignment. Text and flags ignore the format part; only numbers can be refused for it.
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  std::optional<std::string> out;
  if (const auto* integer = std::get_if<FormatArgument::Integer>(&value)) {
    out = Detail::FormatInteger(*integer, formatPart);
  } else {
    out = Detail::FormatDouble(std::get<double>(value), formatPart);
  }
  if (!out) {
    Fail(format, fmt::format("the format \"{}\" of placeholder {{{}}} is not supported", formatPart, index));
  }
  return *std::move(out);
}

std::size_t CodePoints(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes have the bits 10xxxxxx, so skipping them counts a two-byte "é"
    // once.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

void SkipBlanks(const std::string& format, std::size_t& i) {
  while (i < format.size() && format[i] == ' ') ++i;
}

}  // namespace

std::string ComposeMessage(const std::string& format, const FormatArguments& args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::size_t i = 0;
  const std::size_t n = format.size();
  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Fail(format, fmt::format("a \"}}\" at position {} closes no placeholder (write \"}}}}\" for a brace)", i));
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // Kept at the opening brace, so that the errors below name where the placeholder begins.
    const std::size_t start = i++;
    // index
    if (i >= n || format[i] < '0' || format[i] > '9') {
      Fail(format, fmt::format("the placeholder at position {} has no index", start));
    }
    int index = 0;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + (format[i++] - '0');
      // Tested after every digit: the value never exceeds 999999 before the next multiplication,
      // so it cannot overflow an int.
      if (index > MaxIndex) Fail(format, fmt::format("the index at position {} is too large", start));
    }
    // Spaces may follow the index but not precede it: "{0 ,5}" parses, "{ 0}" fails for want of an
    // index.
    SkipBlanks(format, i);
    // alignment
    int alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      SkipBlanks(format, i);
      bool left = false;
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      if (i >= n || format[i] < '0' || format[i] > '9') {
        Fail(format, fmt::format("the placeholder at position {} has a malformed alignment", start));
      }
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        alignment = alignment * 10 + (format[i++] - '0');
        if (alignment > MaxAlignment) Fail(format, fmt::format("the alignment at position {} is too large", start));
      }
      if (left) alignment = -alignment;
      SkipBlanks(format, i);
    }
    // format part
    std::string formatPart;
    if (i < n && format[i] == ':') {
      ++i;
      // The first "}" ends the format part, even when another follows: "{0:0}}}" has the format
      // "0", and the remaining "}}" writes one brace.
      while (i < n && format[i] != '}') {
        if (format[i] == '{') Fail(format, fmt::format("the format part at position {} holds a \"{{\"", start));
        formatPart += format[i++];
      }
    }
    if (i >= n || format[i] != '}') Fail(format, fmt::format("the placeholder at position {} is not closed", start));
    ++i;
    // Checked only once the placeholder is closed, so a syntax error in it is reported before a
    // missing argument.
    if (static_cast<std::size_t>(index) >= args.size()) {
      Fail(format, fmt::format("placeholder {{{}}} has no argument ({} given)", index, args.size()));
    }
    std::string value = FormatValue(args[static_cast<std::size_t>(index)], formatPart, format, index);
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = CodePoints(value);
    // Alignment is a minimum width and cuts nothing off. For "ab", "{0,5}" puts three spaces
    // before it and "{0,-5}" three after.
    if (length < width) {
      if (alignment < 0)
        value.append(width - length, ' ');
      else
        value.insert(0, width - length, ' ');
    }
    out += value;
  }
  return out;
}

}  // namespace Halvex::Application
