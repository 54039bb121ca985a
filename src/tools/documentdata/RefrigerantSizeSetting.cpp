/*
 * Holds a table of gas and liquid pipe sizes by capacity for one refrigerant, and moves it to and
 * from XML. SizeFor relies on rows in ascending order of MaxCapacity, which ReadXml enforces; code
 * that fills Sizes directly must keep that order.
 */
#include "halvex/tools/documentdata/RefrigerantSizeSetting.h"

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

std::optional<RefrigerantSize> RefrigerantSizeSetting::SizeFor(double capacity) const {
  for (const RefrigerantSize& size : Sizes)
    if (capacity <= size.MaxCapacity) return size;
  return std::nullopt;
}

bool RefrigerantSizeSetting::ReadXml(const pugi::xml_node& root) {
  Refrigerant = RequiredNonEmpty(root, "refrigerant");
  Sizes.clear();
  for (pugi::xml_node node : root.children("Size")) {
    RefrigerantSize size;
    size.MaxCapacity = OptionalDouble(node, "maxCapacity", -1);
    size.GasPipe = RequiredNonEmpty(node, "gasPipe");
    size.LiquidPipe = RequiredNonEmpty(node, "liquidPipe");
    // Refuses a row without maxCapacity, which was read as -1.
    if (!(size.MaxCapacity >= 0)) return false;
    // The lookup takes the first row that fits, so rows out of order would give wrong sizes.
    if (!Sizes.empty() && !(size.MaxCapacity > Sizes.back().MaxCapacity)) return false;
    Sizes.push_back(std::move(size));
  }
  return true;
}

void RefrigerantSizeSetting::WriteXml(pugi::xml_node& root) const {
  SetText(root, "refrigerant", Refrigerant);
  for (const RefrigerantSize& size : Sizes) {
    pugi::xml_node node = root.append_child("Size");
    SetDouble(node, "maxCapacity", size.MaxCapacity);
    SetText(node, "gasPipe", size.GasPipe);
    SetText(node, "liquidPipe", size.LiquidPipe);
  }
}

}  // namespace Halvex::Tools
