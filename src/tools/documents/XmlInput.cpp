#include "tools/documents/XmlInput.h"

#include <array>
#include <cstdint>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "halvex/tools/documents/XmlText.h"
#include "tools/documents/XmlChars.h"

namespace Halvex::Tools::XmlInput {
namespace {

enum class Form { EightBit, Utf8Bom, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

bool Starts(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The byte order mark, or else the bytes of "<" in each encoding (the way pugixml tells
// them, so that the same files count as UTF-16 or UTF-32 as before).
Form Detect(std::string_view b) {
  using namespace std::string_view_literals;
  if (Starts(b, "\x00\x00\xFE\xFF"sv) || Starts(b, "\x00\x00\x00<"sv)) return Form::Utf32Be;
  if (Starts(b, "\xFF\xFE\x00\x00"sv) || Starts(b, "<\x00\x00\x00"sv)) return Form::Utf32Le;
  if (Starts(b, "\xFE\xFF"sv) || Starts(b, "\x00<"sv)) return Form::Utf16Be;
  if (Starts(b, "\xFF\xFE"sv) || Starts(b, "<\x00"sv)) return Form::Utf16Le;
  if (Starts(b, "\xEF\xBB\xBF"sv)) return Form::Utf8Bom;
  return Form::EightBit;
}

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16 or UTF-32 to UTF-8, the byte order mark dropped; empty for a length that is not a
// whole number of units, an unpaired surrogate or a value past U+10FFFF.
std::optional<std::string> WideToUtf8(std::string_view b, int unit, bool bigEndian) {
  if (b.size() % static_cast<size_t>(unit) != 0) return std::nullopt;
  const auto read = [&](size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < unit; ++i) {
      const uint32_t byte = static_cast<unsigned char>(b[at + static_cast<size_t>(bigEndian ? i : unit - 1 - i)]);
      v = (v << 8) | byte;
    }
    return v;
  };
  std::string out;
  out.reserve(b.size());
  size_t at = 0;
  if (b.size() >= static_cast<size_t>(unit) && read(0) == 0xFEFF) at = static_cast<size_t>(unit);
  for (; at < b.size(); at += static_cast<size_t>(unit)) {
    uint32_t c = read(at);
    if (unit == 2 && c >= 0xD800 && c <= 0xDBFF) {
      if (at + 4 > b.size()) return std::nullopt;
      const uint32_t low = read(at + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      at += 2;
    } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      return std::nullopt;
    }
    AppendUtf8(out, c);
  }
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The encoding named by an XML declaration at the start of `text`, in lower case; empty
// when there is no declaration or it names none.
std::optional<std::string> DeclaredEncoding(std::string_view text) {
  if (!Starts(text, "<?xml") || text.size() < 6 || !IsBlank(text[5])) return std::nullopt;
  const size_t close = text.find("?>");
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view declaration = text.substr(0, close);
  size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return std::nullopt;
  at += 8;
  while (at < declaration.size() && IsBlank(declaration[at])) ++at;
  if (at == declaration.size() || declaration[at] != '=') return std::nullopt;
  ++at;
  while (at < declaration.size() && IsBlank(declaration[at])) ++at;
  if (at == declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return std::nullopt;
  const char quote = declaration[at++];
  const size_t end = declaration.find(quote, at);
  if (end == std::string_view::npos) return std::nullopt;
  std::string name(declaration.substr(at, end - at));
  for (char& c : name) c = Lower(c);
  return name;
}

bool OneOf(const std::string& name, std::initializer_list<std::string_view> names) {
  for (const std::string_view candidate : names)
    if (name == candidate) return true;
  return false;
}

// ---- the check of the UTF-8 text ---------------------------------------------------------

// Bytes the scan must look at: control characters other than tabs and line breaks,
// everything past ASCII, and the markup characters.
enum : uint8_t { Plain = 0, Look = 1 };

constexpr std::array<uint8_t, 256> TagStops = [] {
  std::array<uint8_t, 256> table{};
  for (size_t c = 0; c < 256; ++c)
    table[c] = ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c >= 0x80 || c == '<' || c == '&' || c == '>' ||
                c == '"' || c == '\'')
                   ? Look
                   : Plain;
  return table;
}();

// A reference at `at` (on its '&'): one of the five predefined entities or a reference to a
// character XML allows. Moves `at` past it.
bool ReadReference(std::string_view text, size_t& at) {
  static constexpr std::string_view named[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
  const std::string_view rest = text.substr(at);
  for (const std::string_view entity : named)
    if (Starts(rest, entity)) {
      at += entity.size();
      return true;
    }
  if (rest.size() < 4 || rest[1] != '#') return false;
  size_t p = 2;
  const bool hex = rest[p] == 'x';
  if (hex) ++p;
  uint32_t value = 0;
  size_t digits = 0;
  for (; p < rest.size(); ++p, ++digits) {
    const char c = rest[p];
    uint32_t digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<uint32_t>(c - '0');
    else if (hex && Lower(c) >= 'a' && Lower(c) <= 'f')
      digit = static_cast<uint32_t>(Lower(c) - 'a' + 10);
    else
      break;
    value = value * (hex ? 16 : 10) + digit;
    if (value > 0x10FFFF) return false;
  }
  if (digits == 0 || p == rest.size() || rest[p] != ';' || !XmlChars::IsChar(static_cast<int32_t>(value))) return false;
  at += p + 1;
  return true;
}

// A markup section read as it stands (comment, CDATA, processing instruction): its
// characters must be valid; `at` moves past its end.
bool SkipSection(std::string_view text, size_t& at, std::string_view open, std::string_view close) {
  const size_t end = text.find(close, at + open.size());
  if (end == std::string_view::npos) return false;
  if (!XmlText::IsValidText(text.substr(at, end - at))) return false;
  at = end + close.size();
  return true;
}

// A doctype: up to the '>' outside its internal subset and quotes.
bool SkipDoctype(std::string_view text, size_t& at) {
  int depth = 0;
  char quote = 0;
  for (size_t p = at + 2; p < text.size(); ++p) {
    const char c = text[p];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      --depth;
    } else if (c == '>' && depth <= 0) {
      if (!XmlText::IsValidText(text.substr(at, p - at))) return false;
      at = p + 1;
      return true;
    }
  }
  return false;
}

// The positions of the bytes any state may stop at ('<', '&', quotes, '>', control
// characters but tabs and line breaks, bytes past ASCII) among the `count` (at most 16) bytes at `p`, one bit each.
inline uint32_t StopMask(const char* p, size_t count) {
#if defined(__SSE2__)
  if (count == 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed: bytes past ASCII are negative, so one compare finds them and the controls;
    // tabs and line breaks are always allowed and need no look.
    const __m128i blanks = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')),
                                        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')),
                                                     _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_andnot_si128(blanks, _mm_cmplt_epi8(v, _mm_set1_epi8(0x20))),
                     _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')), _mm_cmpeq_epi8(v, _mm_set1_epi8('&')))),
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')),
                     _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\'')), _mm_cmpeq_epi8(v, _mm_set1_epi8('>')))));
    return static_cast<uint32_t>(_mm_movemask_epi8(hits));
  }
#endif
  uint32_t mask = 0;
  for (size_t i = 0; i < count; ++i)
    if (TagStops[static_cast<unsigned char>(p[i])] != Plain) mask |= 1u << i;
  return mask;
}

bool CheckText(std::string_view text) {
  const char* const data = text.data();
  const size_t size = text.size();
  bool inTag = false;
  char quote = 0;
  size_t resume = 0;  // bytes before it are read (a character, a reference, a section)
  for (size_t block = 0; block < size; block += 16) {
    if (resume >= block + 16) continue;
    uint32_t mask = StopMask(data + block, std::min<size_t>(16, size - block));
    while (mask != 0) {
      const size_t at = block + static_cast<size_t>(std::countr_zero(mask));
      mask &= mask - 1;
      if (at < resume) continue;
      const unsigned char c = static_cast<unsigned char>(data[at]);
      if (c >= 0x80 || c < 0x20) {
        const char* p = data + at;
        if (!XmlChars::IsChar(XmlChars::Decode(p, data + size))) return false;
        resume = static_cast<size_t>(p - data);
        continue;
      }
      if (c == '&') {
        if (inTag && !quote) return false;
        size_t end = at;
        if (!ReadReference(text, end)) return false;
        resume = end;
        continue;
      }
      if (inTag) {
        if (quote) {
          if (c == '<') return false;
          if (c == static_cast<unsigned char>(quote)) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = static_cast<char>(c);
        } else if (c == '>') {
          inTag = false;
        } else if (c == '<') {
          return false;
        }
        continue;
      }
      if (c != '<') continue;  // quotes and '>' in text stand for themselves
      // Most '<' open or close an element: only "<!" and "<?" need the sections' rules.
      if (at + 1 < size && data[at + 1] != '!' && data[at + 1] != '?') {
        inTag = true;
        resume = at + 1;
        continue;
      }
      const std::string_view rest = text.substr(at);
      size_t end = at;
      bool read = true;
      if (Starts(rest, "<!--")) {
        // "--" may not stand inside a comment, nor '-' at its end.
        const size_t close = text.find("-->", at + 4);
        if (close == std::string_view::npos || text.substr(at + 4, close - at - 4).find("--") != std::string_view::npos ||
            (close > at + 4 && text[close - 1] == '-'))
          return false;
        read = SkipSection(text, end, "<!--", "-->");
      } else if (Starts(rest, "<![CDATA[")) {
        read = SkipSection(text, end, "<![CDATA[", "]]>");
      } else if (Starts(rest, "<?")) {
        read = SkipSection(text, end, "<?", "?>");
      } else if (Starts(rest, "<!")) {
        read = SkipDoctype(text, end);
      } else {
        inTag = true;
        end = at + 1;
      }
      if (!read) return false;
      resume = end;
    }
  }
  return true;
}

}  // namespace

bool ToCheckedUtf8(std::string& buffer, Encoding encoding) {
  const Form form = Detect(buffer);
  if (form != Form::EightBit && form != Form::Utf8Bom) {
    if (encoding == Encoding::Utf8) return false;
    const bool wide32 = form == Form::Utf32Le || form == Form::Utf32Be;
    std::optional<std::string> text =
        WideToUtf8(buffer, wide32 ? 4 : 2, form == Form::Utf16Be || form == Form::Utf32Be);
    if (!text) return false;
    if (const std::optional<std::string> declared = DeclaredEncoding(*text)) {
      if (wide32 ? !OneOf(*declared, {"utf-32", "utf-32le", "utf-32be", "ucs-4"})
                 : !OneOf(*declared, {"utf-16", "utf-16le", "utf-16be", "ucs-2"}))
        return false;
    }
    buffer = std::move(*text);
    return CheckText(buffer);
  }

  const size_t start = form == Form::Utf8Bom ? 3 : 0;
  const std::optional<std::string> declared = DeclaredEncoding(std::string_view(buffer).substr(start));
  if (declared && !OneOf(*declared, {"utf-8", "utf8"})) {
    if (encoding == Encoding::Utf8 || form == Form::Utf8Bom) return false;
    if (OneOf(*declared, {"iso-8859-1", "latin1", "latin-1", "iso_8859-1", "l1"})) {
      std::string text;
      text.reserve(buffer.size() + buffer.size() / 8);
      for (const char c : buffer) AppendUtf8(text, static_cast<unsigned char>(c));
      buffer = std::move(text);
    } else if (OneOf(*declared, {"us-ascii", "ascii"})) {
      for (const char c : buffer)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    } else {
      return false;  // an encoding this library does not read, or one the bytes are not in
    }
  }
  return CheckText(std::string_view(buffer).substr(start));
}

}  // namespace Halvex::Tools::XmlInput
