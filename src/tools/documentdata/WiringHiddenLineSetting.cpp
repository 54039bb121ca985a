#include "halvex/tools/documentdata/WiringHiddenLineSetting.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

namespace {
constexpr std::pair<WiringCrossingStyle, const char*> styleNames[] = {
    {WiringCrossingStyle::Break, "Break"},
    {WiringCrossingStyle::Jump, "Jump"},
    {WiringCrossingStyle::None, "None"},
};
}  // namespace

bool WiringHiddenLineSetting::ReadXml(const pugi::xml_node& root) {
  Enabled = ReadBoolean(root, "enabled", true);
  Style = ReadEnum(root, "style", WiringCrossingStyle::Break, styleNames);
  Gap = ReadDouble(root, "gap", 1.0);
  HideBehindRoutes = ReadBoolean(root, "hideBehindRoutes", false);
  return Gap >= 0;
}

void WiringHiddenLineSetting::WriteXml(pugi::xml_node& root) const {
  WriteBoolean(root, "enabled", Enabled);
  WriteString(root, "style", EnumName(Style, styleNames));
  WriteDouble(root, "gap", Gap);
  WriteBoolean(root, "hideBehindRoutes", HideBehindRoutes);
}

}  // namespace Halvex::Tools
