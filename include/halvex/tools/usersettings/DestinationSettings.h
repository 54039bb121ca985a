#pragma once
// Delivery destinations of fabricated parts (sites, workshops): the list the fabrication
// lists pick from, and which one is chosen. File format: docs/formats/user-settings.md.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

struct Destination {
  std::string Name;
  std::string Address;
  std::string Contact;
  friend bool operator==(const Destination&, const Destination&) = default;
};

class DestinationSettings : public Document<DestinationSettings> {
 public:
  DestinationSettings() = default;

  std::vector<Destination> Destinations;
  // Index into Destinations; -1 for none. A file naming an index outside the list is
  // malformed.
  int32_t SelectedIndex = -1;

  std::string_view RootElementName() const override { return "DestinationSettings"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const DestinationSettings& a, const DestinationSettings& b) {
    return a.Destinations == b.Destinations && a.SelectedIndex == b.SelectedIndex;
  }
};

}  // namespace Halvex::Tools
