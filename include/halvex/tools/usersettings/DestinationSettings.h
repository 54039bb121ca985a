#pragma once
// Delivery destinations of fabricated parts (sites, workshops): the list the fabrication
// lists pick from, and which one is chosen. File format: docs/formats/user-settings.md.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One destination of the list: its name, address and contact.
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
  // Replaces the content with the root's: the optional "selected" index and one
  // "Destination" element each, with "name" (required), "address" and "contact". False for
  // a malformed value or a "selected" below -1 or past the last destination.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the index and every destination as ReadXml reads them.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const DestinationSettings& a, const DestinationSettings& b) {
    return a.Destinations == b.Destinations && a.SelectedIndex == b.SelectedIndex;
  }
};

}  // namespace Halvex::Tools
