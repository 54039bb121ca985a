#pragma once
// Refrigerant pipe sizes by cooling capacity for one refrigerant, stored as
// "RefrigerantSizeSetting.dat". File format: docs/formats/document-data.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One row of the refrigerant pipe size table: the pipe sizes up to a capacity.
struct RefrigerantSize {
  double MaxCapacity = 0;     // kW; the row applies up to and including this capacity
  std::string GasPipe;        // outside diameter text, e.g. "15.88"
  std::string LiquidPipe;     // e.g. "9.52"
  friend bool operator==(const RefrigerantSize&, const RefrigerantSize&) = default;
};

class RefrigerantSizeSetting : public Document<RefrigerantSizeSetting> {
 public:
  RefrigerantSizeSetting() = default;

  std::string Refrigerant = "R32";
  // Ascending by MaxCapacity; a file whose capacities do not strictly ascend is malformed.
  std::vector<RefrigerantSize> Sizes;

  // The first row whose MaxCapacity is at least the capacity; nullopt above the last row.
  std::optional<RefrigerantSize> SizeFor(double capacity) const;

  std::string_view RootElementName() const override { return "RefrigerantSizeSetting"; }
  // Reads the refrigerant and its size rows from their file's root element, replacing those
  // held. False for a row without a capacity, with a negative one, or not above the row
  // before; a missing refrigerant or pipe size throws; either way the load fails and nothing
  // changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the refrigerant and every size row.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const RefrigerantSizeSetting& a, const RefrigerantSizeSetting& b) {
    return a.Refrigerant == b.Refrigerant && a.Sizes == b.Sizes;
  }
};

}  // namespace Halvex::Tools
