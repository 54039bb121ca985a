/*
 * Converts the crossing settings to and from attributes of one element; an absent attribute takes
 * the default given here.
 */
#include "halvex/tools/documentdata/WiringHiddenLineSetting.h"

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

namespace {
// Break stands first, so EnumName also gives "Break" for a value the table lacks.
constexpr std::pair<WiringCrossingStyle, const char*> styleNames[] = {
    {WiringCrossingStyle::Break, "Break"},
    {WiringCrossingStyle::Jump, "Jump"},
    {WiringCrossingStyle::None, "None"},
};
}  // namespace

bool WiringHiddenLineSetting::ReadXml(const pugi::xml_node& root) {
  Enabled = OptionalBool(root, "enabled", true);
  Style = OptionalEnum(root, "style", WiringCrossingStyle::Break, styleNames);
  Gap = OptionalDouble(root, "gap", 1.0);
  HideBehindRoutes = OptionalBool(root, "hideBehindRoutes", false);
  // 0 passes; a negative gap is refused, and so is "nan", since comparing it with anything gives
  // false.
  return Gap >= 0;
}

void WiringHiddenLineSetting::WriteXml(pugi::xml_node& root) const {
  SetBool(root, "enabled", Enabled);
  SetText(root, "style", EnumName(Style, styleNames));
  SetDouble(root, "gap", Gap);
  SetBool(root, "hideBehindRoutes", HideBehindRoutes);
}

}  // namespace Halvex::Tools
