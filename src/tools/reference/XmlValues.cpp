/*
 * Converts between attribute texts and typed values. The Parse functions trim blanks, demand that
 * the whole remaining text is used, and report failures through Invalid with the original text;
 * the Required and Optional readers fetch an attribute and hand it to them where a type is asked
 * for. Floating-point numbers go through from_chars and to_chars, so the locale has no effect. The
 * rest splits and joins word lists and answers questions about paths.
 */
#include "XmlValues.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "halvex/os/PathSeparator.h"

namespace Halvex::Tools::ReferenceXml {

namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

[[noreturn]] void Invalid(std::string_view what, std::string_view text) {
  throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}

}  // namespace

int64_t ParseInteger(std::string_view text, int64_t min, int64_t max) {
  const std::string_view t = Trim(text);
  int64_t value = 0;
  const char* begin = t.data();
  // from_chars takes no plus sign, so one is skipped, but only before a digit: "+5" gives 5 while
  // "+-5" is refused.
  if (t.size() > 1 && t.front() == '+' && t[1] >= '0' && t[1] <= '9') ++begin;
  const auto [end, error] = std::from_chars(begin, t.data() + t.size(), value);
  // `end` short of the text's end means leftovers, so "12a" is refused; a number too large for
  // int64_t shows up in `error`.
  if (t.empty() || error != std::errc() || end != t.data() + t.size() || value < min || value > max)
    Invalid("invalid integer", text);
  return value;
}

double ParseDouble(std::string_view text) {
  const std::string_view t = Trim(text);
  double value = 0;
  // No plus sign is skipped here, so "+1.5" is refused. from_chars reads "inf" and "nan", so a
  // caller that needs a finite value must check for it.
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || error != std::errc() || end != t.data() + t.size()) Invalid("invalid number", text);
  return value;
}

bool ParseBoolean(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t == "true" || t == "True" || t == "1") return true;
  if (t == "false" || t == "False" || t == "0") return false;
  Invalid("invalid boolean", text);
}

Color ParseColor(std::string_view text) {
  std::string_view t = Trim(text);
  if (!t.empty() && t.front() == '#') t.remove_prefix(1);
  // At most eight hexadecimal digits remain, so the value fits uint32_t. from_chars knows no "0x"
  // prefix, so "0x1234" passes this test and fails the next.
  if (t.size() != 6 && t.size() != 8) Invalid("invalid colour", text);
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value, 16);
  if (error != std::errc() || end != t.data() + t.size()) Invalid("invalid colour", text);
  // Six digits carry no alpha, so it is set to opaque: "FF8000" becomes 0xFFFF8000. Eight digits
  // keep theirs, even 00.
  if (t.size() == 6) value |= 0xFF000000u;
  return Color::FromArgb(value);
}

std::string FormatDouble(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string FormatColor(const Color& color) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text(8, '0');
  // i counts hexadecimal digits from the lowest, which goes rightmost. Leading zeros stay, so
  // ParseColor sees eight digits and reads the alpha back.
  for (int i = 0; i < 8; ++i) text[7 - i] = digits[(color.Argb >> (4 * i)) & 0xF];
  return text;
}

std::string_view Required(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) throw std::invalid_argument(std::string("missing attribute ") + name);
  // The view points into the document's memory and is good only while the attribute stays
  // unchanged. An attribute that is present but empty passes.
  return attribute.value();
}

int32_t RequiredInt(const pugi::xml_node& node, const char* name, int32_t min, int32_t max) {
  return static_cast<int32_t>(ParseInteger(Required(node, name), min, max));
}

double RequiredDouble(const pugi::xml_node& node, const char* name) { return ParseDouble(Required(node, name)); }

std::string OptionalText(const pugi::xml_node& node, const char* name, std::string_view fallback) {
  const pugi::xml_attribute attribute = node.attribute(name);
  return attribute ? std::string(attribute.value()) : std::string(fallback);
}

int32_t OptionalInt(const pugi::xml_node& node, const char* name, int32_t fallback, int32_t min, int32_t max) {
  const pugi::xml_attribute attribute = node.attribute(name);
  // The fallback is returned unchecked, so it may lie outside min and max.
  return attribute ? static_cast<int32_t>(ParseInteger(attribute.value(), min, max)) : fallback;
}

double OptionalDouble(const pugi::xml_node& node, const char* name, double fallback) {
  const pugi::xml_attribute attribute = node.attribute(name);
  return attribute ? ParseDouble(attribute.value()) : fallback;
}

bool OptionalBool(const pugi::xml_node& node, const char* name, bool fallback) {
  return OptionalBoolean(node, name).value_or(fallback);
}

std::optional<bool> OptionalBoolean(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return std::nullopt;
  return ParseBoolean(attribute.value());
}

void SetText(pugi::xml_node& node, const char* name, std::string_view value) {
  // Appends without looking for an attribute of the same name, so a second call gives a duplicate.
  // pugixml needs a zero-terminated text, hence the copy.
  node.append_attribute(name) = std::string(value).c_str();
}

void SetInt(pugi::xml_node& node, const char* name, int64_t value) {
  node.append_attribute(name) = std::to_string(value).c_str();
}

void SetDouble(pugi::xml_node& node, const char* name, double value) {
  node.append_attribute(name) = FormatDouble(value).c_str();
}

void SetBool(pugi::xml_node& node, const char* name, bool value) {
  node.append_attribute(name) = value ? "true" : "false";
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view word = Trim(text.substr(0, comma));
    // Empty words are dropped: "a,,b," gives "a" and "b".
    if (!word.empty()) words.emplace_back(word);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return words;
}

// SplitWords undoes this only for trimmed, non-empty words without commas; a word with a comma
// comes back as two.
std::string JoinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ',';
    text += word;
  }
  return text;
}

std::string WithTrailingSeparator(std::string folder) {
  if (!folder.empty() && !OS::IsPathSeparator(folder.back())) folder += OS::PathSeparator;
  return folder;
}

bool IsDirectory(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  // The error_code overload turns a failed query into false instead of a throw.
  return std::filesystem::is_directory(std::filesystem::path(path), error);
}

bool IsAbsolutePath(std::string_view path) {
  // What counts as absolute depends on the platform: "/x" is absolute on POSIX systems but not on
  // Windows, where it lacks a drive.
  return !path.empty() && std::filesystem::path(std::string(path)).is_absolute();
}

}  // namespace Halvex::Tools::ReferenceXml
