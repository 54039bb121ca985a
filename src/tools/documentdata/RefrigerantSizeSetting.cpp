#include "halvex/tools/documentdata/RefrigerantSizeSetting.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

std::optional<RefrigerantSize> RefrigerantSizeSetting::SizeFor(double capacity) const {
  for (const RefrigerantSize& size : Sizes)
    if (capacity <= size.MaxCapacity) return size;
  return std::nullopt;
}

bool RefrigerantSizeSetting::ReadXml(const pugi::xml_node& root) {
  Refrigerant = RequireString(root, "refrigerant");
  Sizes.clear();
  for (pugi::xml_node node : root.children("Size")) {
    RefrigerantSize size;
    size.MaxCapacity = ReadDouble(node, "maxCapacity", -1);
    size.GasPipe = RequireString(node, "gasPipe");
    size.LiquidPipe = RequireString(node, "liquidPipe");
    if (size.MaxCapacity < 0) return false;
    // The lookup takes the first row that fits, so rows out of order would give wrong sizes.
    if (!Sizes.empty() && size.MaxCapacity <= Sizes.back().MaxCapacity) return false;
    Sizes.push_back(std::move(size));
  }
  return true;
}

void RefrigerantSizeSetting::WriteXml(pugi::xml_node& root) const {
  WriteString(root, "refrigerant", Refrigerant);
  for (const RefrigerantSize& size : Sizes) {
    pugi::xml_node node = root.append_child("Size");
    WriteDouble(node, "maxCapacity", size.MaxCapacity);
    WriteString(node, "gasPipe", size.GasPipe);
    WriteString(node, "liquidPipe", size.LiquidPipe);
  }
}

}  // namespace Halvex::Tools
