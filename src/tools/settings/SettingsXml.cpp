#include "SettingsXml.h"

#include <pugixml.hpp>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "tools/documents/XmlChars.h"
#include "tools/documents/XmlFileRoot.h"

namespace Halvex::Tools::SettingsXml {
namespace {

constexpr std::string_view Header = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings format=\"1\">\n";
constexpr char ItemStartText[] = "  <Item key=\"";
constexpr char ItemMiddleText[] = "\" value=\"";
constexpr char ItemEndText[] = "\" />\n";
constexpr std::string_view ItemStart = ItemStartText;
constexpr std::string_view ItemMiddle = ItemMiddleText;
constexpr std::string_view ItemEnd = ItemEndText;
constexpr std::string_view Footer = "</Settings>\n";

// ---- writing -----------------------------------------------------------------------------

// Attribute text: markup characters become entities and tabs and line breaks (the only
// control characters a text may hold) character
// references, so that line breaks, tabs and leading or trailing blanks read back unchanged.
// Length of each byte's written form; 1 for bytes written as they are.
constexpr std::array<uint8_t, 256> EscapedLengths = [] {
  std::array<uint8_t, 256> lengths{};
  for (size_t c = 0; c < 256; ++c) lengths[c] = 1;
  for (size_t c = 0; c < 0x20; ++c) lengths[c] = c < 10 ? 4 : 5;  // &#N; or &#NN;
  lengths['&'] = 5;                                                 // &amp;
  lengths['<'] = 4;                                                 // &lt;
  lengths['>'] = 4;                                                 // &gt;
  lengths['"'] = 6;                                                 // &quot;
  return lengths;
}();

size_t EscapedSize(std::string_view text) {
  size_t size = 0;
  for (const char c : text) size += EscapedLengths[static_cast<unsigned char>(c)];
  return size;
}

char* Append(char* out, std::string_view text) {
  if (!text.empty()) std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

char* AppendEscaped(char* out, std::string_view text) {
  const char* run = text.data();
  const char* const end = text.data() + text.size();
  for (const char* p = run; p != end; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (EscapedLengths[c] == 1) continue;
    out = Append(out, std::string_view(run, static_cast<size_t>(p - run)));
    run = p + 1;
    switch (c) {
      case '&': out = Append(out, "&amp;"); break;
      case '<': out = Append(out, "&lt;"); break;
      case '>': out = Append(out, "&gt;"); break;
      case '"': out = Append(out, "&quot;"); break;
      default:
        *out++ = '&';
        *out++ = '#';
        if (c >= 10) *out++ = static_cast<char>('0' + c / 10);
        *out++ = static_cast<char>('0' + c % 10);
        *out++ = ';';
        break;
    }
  }
  return Append(out, std::string_view(run, static_cast<size_t>(end - run)));
}

// ---- quick reading -----------------------------------------------------------------------

constexpr uint64_t Ones = 0x0101010101010101ull;
constexpr uint64_t Highs = 0x8080808080808080ull;

constexpr uint64_t ZeroBytes(uint64_t v) { return (v - Ones) & ~v & Highs; }

// The high bit of each of the 8 bytes that is one an attribute reader must stop at: the
// closing quote, an entity, a '<', a control character or a byte past ASCII. Bits above the
// lowest may be false alarms (a borrow runs on), the lowest one is exact.
inline uint64_t Stops(uint64_t v) {
  const uint64_t controls = (v - Ones * 0x20) & ~v & Highs;
  return (v & Highs) | controls | ZeroBytes(v ^ (Ones * '"')) | ZeroBytes(v ^ (Ones * '&')) |
         ZeroBytes(v ^ (Ones * '<'));
}

bool StartsWith(const char* at, const char* end, std::string_view text) {
  return static_cast<size_t>(end - at) >= text.size() && std::memcmp(at, text.data(), text.size()) == 0;
}

// The same for a fixed text, compared inline (the item's markup, three times per item).
template <size_t N>
bool StartsWithFixed(const char* at, const char* end, const char (&text)[N]) {
  return static_cast<size_t>(end - at) >= N - 1 && std::memcmp(at, text, N - 1) == 0;
}

// The character the entity at `r` (on its '&') stands for, moving `r` past it; -1 for an
// entity left to pugixml. Only the forms Write produces, &apos; and plain decimal references
// to ASCII are read here.
int EntityValue(const char*& r, const char* end) {
  struct Named {
    std::string_view text;
    char value;
  };
  static constexpr Named named[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const Named& entity : named)
    if (StartsWith(r, end, entity.text)) {
      r += entity.text.size();
      return entity.value;
    }
  if (end - r < 4 || r[1] != '#') return -1;
  const char* p = r + 2;
  int value = 0;
  int digits = 0;
  while (p != end && *p >= '0' && *p <= '9' && digits < 3) {
    value = value * 10 + (*p - '0');
    ++p;
    ++digits;
  }
  // Only characters XML allows; any other reference is left to the full reader, which
  // refuses it.
  if (digits == 0 || p == end || *p != ';' || value > 127 || (value < 0x20 && value != 9 && value != 10 && value != 13))
    return -1;
  r = p + 1;
  return value;
}

// Reads a quoted attribute text from `r` (just after the opening quote) up to the closing
// quote, on which it leaves `r`. The text is checked but not decoded; `entities` tells
// whether it holds any.
// The next byte from `p` that an attribute reader must stop at (see Stops), or `end`.
const char* NextStop(const char* p, const char* end) {
#if defined(__SSE2__)
  // Sixteen bytes at a time while they last (signed: bytes past ASCII are negative, so one
  // compare finds them and the control characters).
  for (; end - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(v, _mm_set1_epi8('"'))),
                     _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(v, _mm_set1_epi8('<'))));
    if (const auto stops = static_cast<uint32_t>(_mm_movemask_epi8(hits))) return p + std::countr_zero(stops);
  }
#endif
  // Eight bytes at a time, then byte by byte.
  for (; end - p >= 8; p += 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    if (const uint64_t stops = Stops(word)) return p + std::countr_zero(stops) / 8;
  }
  while (p != end && *p != '"' && *p != '&' && *p != '<' && static_cast<unsigned char>(*p) >= 0x20 &&
         static_cast<unsigned char>(*p) < 0x80)
    ++p;
  return p;
}

bool ReadQuoted(const char*& r, const char* end, std::string_view& text, bool& entities) {
  static_assert(std::endian::native == std::endian::little, "the byte scan reads words low byte first");
  const char* p = r;
  entities = false;
  for (;;) {
    p = NextStop(p, end);
    if (p == end) return false;
    const char c = *p;
    if (c == '"') {
      text = std::string_view(r, static_cast<size_t>(p - r));
      r = p;
      return true;
    }
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80 || u < 0x20) {
      // A character past ASCII or a control character: read as it stands when XML allows
      // it, else left to the full reader, which refuses the file.
      if (!XmlChars::IsChar(XmlChars::Decode(p, end))) return false;
      continue;
    }
    if (c != '&' || EntityValue(p, end) < 0) return false;  // '<': left to pugixml
    entities = true;
  }
}

// Decodes a text ReadQuoted accepted, in place (decoding only shrinks it).
std::string_view Decode(std::string_view text) {
  char* const start = const_cast<char*>(text.data());
  const char* r = start;
  const char* const end = start + text.size();
  char* w = start;
  while (r != end) {
    if (*r == '&')
      *w++ = static_cast<char>(EntityValue(r, end));
    else
      *w++ = *r++;
  }
  return std::string_view(start, static_cast<size_t>(w - start));
}

// The layout Write produces, read without a document tree, with each key's hash beside it.
// False, with the buffer unchanged and `items` and `hashes` in any state, for anything else.
bool ParseWritten(std::string& buffer, Items& items, KeyHash hash, std::vector<size_t>& hashes) {
  const char* r = buffer.data();
  const char* const end = r + buffer.size();
  if (!StartsWith(r, end, Header)) return false;
  r += Header.size();
  const size_t first = items.size();
  const char* const itemsStart = r;
  // Texts with entities are decoded only once the whole buffer is known to be readable, so
  // that pugixml gets it unchanged otherwise.
  std::vector<size_t> encoded;
  while (StartsWithFixed(r, end, ItemStartText)) {
    r += ItemStart.size();
    std::string_view key, value;
    bool keyEntities = false, valueEntities = false;
    if (!ReadQuoted(r, end, key, keyEntities) || !StartsWithFixed(r, end, ItemMiddleText)) return false;
    r += ItemMiddle.size();
    if (!ReadQuoted(r, end, value, valueEntities) || !StartsWithFixed(r, end, ItemEndText)) return false;
    r += ItemEnd.size();
    if (keyEntities || valueEntities) encoded.push_back(items.size());
    items.emplace_back(key, value);
    hashes.push_back(keyEntities ? 0 : hash(key));  // an encoded key: once decoded
    if (items.size() - first == 32) {
      // Room for the rest at the first items' length, and some to spare.
      const size_t perItem = static_cast<size_t>(r - itemsStart) / 32;
      const size_t rest = static_cast<size_t>(end - r) / perItem;
      items.reserve(items.size() + rest + rest / 8 + 16);
      hashes.reserve(items.size() - first + rest + rest / 8 + 16);
    }
  }
  // The footer, with or without its line break, and nothing after it.
  const size_t rest = static_cast<size_t>(end - r);
  if ((rest != Footer.size() && rest != Footer.size() - 1) || std::memcmp(r, Footer.data(), rest) != 0) return false;
  for (const size_t i : encoded) {
    items[i] = {Decode(items[i].first), Decode(items[i].second)};
    hashes[i - first] = hash(items[i].first);
  }
  return true;
}

// ---- pugixml reading ---------------------------------------------------------------------

bool ParseAny(std::string& buffer, pugi::xml_document& document, Items& items) {
  // No whitespace conversion in attributes: values keep their tabs and line breaks.
  const unsigned int options = pugi::parse_minimal | pugi::parse_escapes;
  const pugi::xml_node root = XmlFile::ParseWholeFile(buffer, document, options, pugi::encoding_auto);
  if (!root || RootName != root.name()) return false;

  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || ItemName != child.name()) continue;
    const pugi::xml_attribute key = child.attribute("key");
    if (!key) return false;
    items.emplace_back(key.value(), child.attribute("value").value());
  }
  return true;
}

}  // namespace

size_t WrittenSize(const std::pair<std::string_view, std::string_view>* entries, size_t count) {
  size_t size = Header.size() + Footer.size() + count * (ItemStart.size() + ItemMiddle.size() + ItemEnd.size());
  for (size_t i = 0; i < count; ++i) size += EscapedSize(entries[i].first) + EscapedSize(entries[i].second);
  return size;
}

char* Write(char* out, const std::pair<std::string_view, std::string_view>* entries, size_t count) {
  out = Append(out, Header);
  for (size_t i = 0; i < count; ++i) {
    out = Append(out, ItemStart);
    out = AppendEscaped(out, entries[i].first);
    out = Append(out, ItemMiddle);
    out = AppendEscaped(out, entries[i].second);
    out = Append(out, ItemEnd);
  }
  return Append(out, Footer);
}

bool Parse(std::string& buffer, pugi::xml_document& document, Items& items, KeyHash hash, std::vector<size_t>& hashes) {
  const size_t first = items.size();
  hashes.clear();
  if (ParseWritten(buffer, items, hash, hashes)) return true;
  items.resize(first);
  hashes.clear();
  if (!ParseAny(buffer, document, items)) return false;
  hashes.reserve(items.size() - first);
  for (size_t i = first; i < items.size(); ++i) hashes.push_back(hash(items[i].first));
  return true;
}

}  // namespace Halvex::Tools::SettingsXml
