/*
 * Turns attribute texts into typed values and back, and applies those conversions to the
 * attributes of pugixml nodes. The non-throwing parsers hold the rules for integers, booleans,
 * single numbers and colours; their throwing twins run the same parser and turn an empty result
 * into an exception that quotes the text. The node readers look an attribute up first, so a
 * missing one is told apart from a malformed one, and then use one of those parsers. The writers
 * format a value and append it as a new attribute. Nothing is kept between calls.
 */
#include "tools/documents/XmlValues.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

#include "halvex/math/StringConvert.h"
#include "halvex/tools/documents/XmlText.h"

namespace Halvex::Tools::XmlValues {

namespace {

// The result is a view into the caller's text, with no copy made, so it lives only as long as that
// text.
std::string_view Prepared(std::string_view text, Reading reading) {
  return reading == Reading::Tolerant ? Math::StringConvert::Trim(text) : text;
}

[[noreturn]] void Invalid(std::string_view what, std::string_view text) {
  throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}

// The text serves only the error message. Callers pass it as they received it, so the message
// shows blanks that a tolerant reading had cut off.
template <class T>
T Checked(const std::optional<T>& value, std::string_view what, std::string_view text) {
  if (!value) Invalid(what, text);
  return *value;
}

}  // namespace

std::optional<int64_t> TryParseInteger(std::string_view text, int64_t min, int64_t max) {
  const std::optional<int64_t> value = Math::StringConvert::ParseInt64(text);
  // Both bounds are inclusive. Parsing in 64 bits first lets a text such as "40000" with int16_t
  // bounds be refused here instead of wrapping in a later cast.
  if (!value || *value < min || *value > max) return std::nullopt;
  return value;
}

std::optional<double> TryParseDouble(std::string_view text) { return Math::StringConvert::ParseDouble(text); }

std::optional<bool> TryParseBoolean(std::string_view text) { return Math::StringConvert::ParseBoolean(text); }

std::optional<Color> TryParseColor(std::string_view text, ColorText form, Reading reading) {
  std::string_view t = Prepared(text, reading);
  const bool hash = !t.empty() && t.front() == '#';
  // Only strict reading looks at the form: "#FF102030" is refused for Bare and "FF102030" for
  // Hash. Tolerant reading takes both.
  if (reading == Reading::Strict && hash != (form == ColorText::Hash)) return std::nullopt;
  if (hash) t.remove_prefix(1);
  // Eight hexadecimal digits fill a uint32_t exactly, so the length check also rules out overflow
  // in the conversion below.
  if (t.size() != 6 && t.size() != 8) return std::nullopt;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value, 16);
  // from_chars stops quietly at the first character that is no digit, so "12345G" yields a value
  // but ends one character early. Comparing the end refuses such texts.
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  // Six digits leave the top byte zero, which would mean fully transparent: "102030" gives
  // 0x00102030 and becomes 0xFF102030.
  if (t.size() == 6) value |= 0xFF000000u;
  return Color::FromArgb(value);
}

int64_t ParseInteger(std::string_view text, int64_t min, int64_t max) {
  return Checked(TryParseInteger(text, min, max), "invalid integer", text);
}

double ParseDouble(std::string_view text) { return Checked(TryParseDouble(text), "invalid number", text); }

bool ParseBoolean(std::string_view text) { return Checked(TryParseBoolean(text), "invalid boolean", text); }

Color ParseColor(std::string_view text, ColorText form, Reading reading) {
  return Checked(TryParseColor(text, form, reading), "invalid colour", text);
}

// An empty text, or one of spaces only, gives an empty list. One malformed piece throws and no
// partial list is returned.
std::vector<double> ParseDoubleList(std::string_view text) {
  std::vector<double> values;
  size_t position = 0;
  while (position < text.size()) {
    const size_t start = text.find_first_not_of(' ', position);
    if (start == std::string_view::npos) break;
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    values.push_back(ParseDouble(text.substr(start, end - start)));
    // The position stays on the space just found, and the next search skips it with any further
    // ones. In "1.5  -2" the first piece spans 0 to 3, and the next search starts at 3 and finds
    // the second at 5.
    position = end;
  }
  return values;
}

// The number text of the whole library comes from Math, so that every file writes the same
// shortest form that reads back exactly.
std::string FormatDouble(double value) { return Math::StringConvert::Join(std::span<const double>(&value, 1), ' '); }

std::string FormatDoubleList(std::span<const double> values) { return Math::StringConvert::Join(values, ' '); }

std::string FormatColor(const Color& color, ColorText form) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text = form == ColorText::Hash ? "#" : "";
  // Takes four bits at a time from the highest down, so leading zeros are kept and the text has
  // eight digits: 0x0010200F gives "0010200F".
  for (int shift = 28; shift >= 0; shift -= 4) text += digits[(color.Argb >> shift) & 0xF];
  return text;
}

// Also ends the header's OptionalEnum, which can do without a final return because this function
// never returns.
void ThrowMalformed(std::string_view what) { throw std::invalid_argument("malformed value: " + std::string(what)); }

// The view points into the attribute's own storage in the tree. Copy it before the attribute is
// changed or the document is destroyed.
std::string_view Required(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) throw std::invalid_argument(std::string("missing attribute ") + name);
  return attribute.value();
}

std::string RequiredNonEmpty(const pugi::xml_node& node, const char* name) {
  // pugixml gives an empty string as the value of a missing attribute, so the one test below
  // covers both cases.
  std::string value = node.attribute(name).value();
  if (value.empty()) ThrowMalformed(name);
  return value;
}

int32_t RequiredInt(const pugi::xml_node& node, const char* name, int32_t min, int32_t max) {
  // The cast loses nothing, since the bounds are themselves int32_t and the parser has enforced
  // them.
  return static_cast<int32_t>(ParseInteger(Required(node, name), min, max));
}

double RequiredDouble(const pugi::xml_node& node, const char* name) { return ParseDouble(Required(node, name)); }

std::string OptionalText(const pugi::xml_node& node, const char* name, std::string_view fallback) {
  const pugi::xml_attribute attribute = node.attribute(name);
  return attribute ? std::string(attribute.value()) : std::string(fallback);
}

// The range applies to a text that is present; the fallback is returned unchecked and may lie
// outside it.
int32_t OptionalInt(const pugi::xml_node& node, const char* name, int32_t fallback, int32_t min, int32_t max) {
  const pugi::xml_attribute attribute = node.attribute(name);
  return attribute ? static_cast<int32_t>(ParseInteger(attribute.value(), min, max)) : fallback;
}

int32_t OptionalInt(const pugi::xml_node& node, const char* name, int32_t fallback) {
  return OptionalInt(node, name, fallback, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

int16_t OptionalInt16(const pugi::xml_node& node, const char* name, int16_t fallback) {
  return static_cast<int16_t>(
      OptionalInt(node, name, fallback, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

double OptionalDouble(const pugi::xml_node& node, const char* name, double fallback) {
  const pugi::xml_attribute attribute = node.attribute(name);
  return attribute ? ParseDouble(attribute.value()) : fallback;
}

bool OptionalBool(const pugi::xml_node& node, const char* name, bool fallback) {
  // The fallback stands in for a missing attribute only. A malformed one has already thrown inside
  // OptionalBoolean.
  return OptionalBoolean(node, name).value_or(fallback);
}

std::optional<bool> OptionalBoolean(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return std::nullopt;
  return ParseBoolean(attribute.value());
}

namespace {

// Shared body of the TryRead overloads. The value is assigned only after a successful parse, so
// the caller's default survives both a missing attribute and a malformed one.
template <class T, class Parse>
bool TryReadWith(const pugi::xml_node& node, const char* name, T& value, Presence presence, Parse parse) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return presence == Presence::Optional;
  const std::optional<T> parsed = parse(std::string_view(attribute.value()));
  if (!parsed) return false;
  value = *parsed;
  return true;
}

}  // namespace

bool TryRead(const pugi::xml_node& node, const char* name, std::string& value, Presence presence) {
  // Text cannot fail to parse, so a present but empty attribute succeeds and overwrites the value
  // with an empty string.
  return TryReadWith(node, name, value, presence,
                     [](std::string_view text) { return std::optional(std::string(text)); });
}

bool TryRead(const pugi::xml_node& node, const char* name, double& value, Presence presence) {
  return TryReadWith(node, name, value, presence, [](std::string_view text) { return TryParseDouble(text); });
}

bool TryRead(const pugi::xml_node& node, const char* name, int32_t& value, Presence presence) {
  // The return type is spelled out because the two returns, nullopt and int32_t, would not deduce
  // to one type.
  return TryReadWith(node, name, value, presence, [](std::string_view text) -> std::optional<int32_t> {
    const std::optional<int64_t> parsed =
        TryParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!parsed) return std::nullopt;
    return static_cast<int32_t>(*parsed);
  });
}

bool TryRead(const pugi::xml_node& node, const char* name, bool& value, Presence presence) {
  return TryReadWith(node, name, value, presence, [](std::string_view text) { return TryParseBoolean(text); });
}

bool TryRead(const pugi::xml_node& node, const char* name, Color& value, Presence presence) {
  return TryReadWith(node, name, value, presence,
                     [](std::string_view text) { return TryParseColor(text, ColorText::Hash); });
}

void SetText(pugi::xml_node& node, const char* name, std::string_view value) {
  // A NUL would silently cut the value short in pugixml's tree.
  XmlText::RequireText(value, std::string("attribute \"") + name + "\" of element \"" + node.name() + "\"");
  // Appending does not replace an attribute of the same name, and lookups find the first one, so
  // set a name once per element. The copy supplies the terminating NUL that a string_view need not
  // have.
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

void SetColor(pugi::xml_node& node, const char* name, const Color& value, ColorText form) {
  node.append_attribute(name) = FormatColor(value, form).c_str();
}

}  // namespace Halvex::Tools::XmlValues
