/*
 * Converts between attribute text and typed values. The Parse functions accept a text only as a
 * whole and set their output only on success; ReadWith adds the handling of missing attributes and
 * is shared by the Read functions. The Write functions append attributes with text that the
 * matching parser can read.
 */
#include "tools/usersettings/XmlValues.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Halvex::Tools::UserSettingsXml {

// from_chars ignores the locale, so the decimal sign is a point everywhere. It also skips no
// leading blanks, so " 1.5" fails.
bool ParseDouble(std::string_view text, double& value) {
  if (text.empty()) return false;
  double parsed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  // For "1.5mm" parsing stops at the "m", and the ptr test rejects it. from_chars accepts "inf"
  // and "nan", so isfinite is needed too.
  if (ec != std::errc() || ptr != end || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool ParseInt32(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  int32_t parsed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  // A number out of range sets ec: "2147483648" is refused, not wrapped.
  if (ec != std::errc() || ptr != end) return false;
  value = parsed;
  return true;
}

bool ParseBool(std::string_view text, bool& value) {
  if (text == "true") {
    value = true;
    return true;
  }
  if (text == "false") {
    value = false;
    return true;
  }
  return false;
}

bool ParseColor(std::string_view text, Color& value) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  uint32_t parsed = 0;
  const char* begin = text.data() + 1;
  const char* end = text.data() + text.size();
  // The length test allows at most eight hex digits, which fit in 32 bits. A sign or an "0x"
  // prefix stops the parse and fails.
  auto [ptr, ec] = std::from_chars(begin, end, parsed, 16);
  if (ec != std::errc() || ptr != end) return false;
  // Six digits leave the alpha byte at zero, so it is filled in here: "#FF8000" becomes
  // 0xFFFF8000.
  if (text.size() == 7) parsed |= 0xFF000000u;
  value = Color::FromArgb(parsed);
  return true;
}

std::string FormatDouble(double value) {
  std::array<char, 32> buffer{};
  // Shortest text that reads back as the same double.
  auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (ec != std::errc()) return "0";
  return std::string(buffer.data(), ptr);
}

std::string FormatColor(Color value) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text = "#";
  // Takes four bits at a time from the top, always giving eight digits with alpha first.
  for (int shift = 28; shift >= 0; shift -= 4) text += digits[(value.Argb >> shift) & 0xF];
  return text;
}

namespace {

template <class T, class Parse>
bool ReadWith(const pugi::xml_node& node, const char* name, T& value, Presence presence, Parse parse) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return presence == Presence::Optional;
  return parse(std::string_view(attribute.value()), value);
}

}  // namespace

// Any text is accepted, so an attribute that is present but empty replaces the value with an empty
// string.
bool ReadText(const pugi::xml_node& node, const char* name, std::string& value, Presence presence) {
  return ReadWith(node, name, value, presence, [](std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
  });
}

bool ReadDouble(const pugi::xml_node& node, const char* name, double& value, Presence presence) {
  return ReadWith(node, name, value, presence, ParseDouble);
}

bool ReadInt32(const pugi::xml_node& node, const char* name, int32_t& value, Presence presence) {
  return ReadWith(node, name, value, presence, ParseInt32);
}

bool ReadBool(const pugi::xml_node& node, const char* name, bool& value, Presence presence) {
  return ReadWith(node, name, value, presence, ParseBool);
}

bool ReadColor(const pugi::xml_node& node, const char* name, Color& value, Presence presence) {
  return ReadWith(node, name, value, presence, ParseColor);
}

void WriteText(pugi::xml_node& node, const char* name, std::string_view value) {
  // A string_view need not end in a null character, hence the string copy. pugixml copies the
  // text, so the temporary may end with this statement. An attribute of the same name is not
  // replaced but added again.
  node.append_attribute(name) = std::string(value).c_str();
}

void WriteDouble(pugi::xml_node& node, const char* name, double value) {
  node.append_attribute(name) = FormatDouble(value).c_str();
}

void WriteInt32(pugi::xml_node& node, const char* name, int32_t value) {
  node.append_attribute(name) = std::to_string(value).c_str();
}

void WriteBool(pugi::xml_node& node, const char* name, bool value) {
  node.append_attribute(name) = value ? "true" : "false";
}

void WriteColor(pugi::xml_node& node, const char* name, Color value) {
  node.append_attribute(name) = FormatColor(value).c_str();
}

}  // namespace Halvex::Tools::UserSettingsXml
