#pragma once
// The purposes (systems such as "Supply air" or "Chilled water supply") that a new document
// is created with, stored as "PurposeInfos.dat". File format: docs/formats/document-data.md.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

enum class PurposeCategory {
  Duct = 0,
  Pipe = 1,
  Electric = 2,
};

// A purpose (system use) a duct, pipe or cable can have, e.g. supply air, with its look.
struct PurposeCreateInfo {
  std::string Name;          // unique, not empty
  std::string Abbreviation;  // e.g. "SA", "CHS"
  PurposeCategory Category = PurposeCategory::Pipe;
  int16_t PenColor = 0;      // pen colour number, 0 = by layer
  std::string LineType = "Continuous";
  friend bool operator==(const PurposeCreateInfo&, const PurposeCreateInfo&) = default;
};

class PurposeCreateItem : public Document<PurposeCreateItem> {
 public:
  PurposeCreateItem() = default;

  std::vector<PurposeCreateInfo> Purposes;

  // The purpose of exactly that name, or nullopt.
  std::optional<PurposeCreateInfo> Find(std::string_view name) const;

  std::string_view RootElementName() const override { return "PurposeCreateItem"; }
  // Reads the purposes from their file's root element, replacing those held (a missing
  // category is Pipe, a missing line type Continuous). A purpose without a name, a name used
  // twice or an unknown category throws, so the load fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every purpose, its category by name ("Duct", "Pipe", "Electric").
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const PurposeCreateItem& a, const PurposeCreateItem& b) { return a.Purposes == b.Purposes; }
};

}  // namespace Halvex::Tools
