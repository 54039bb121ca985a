#pragma once
// The parts sub-sets (named selections of catalogue parts offered together, e.g. "Steel
// pipe screwed") that a new document is created with, stored as "PartsSubSetInfos.dat".
//
// DifferentConnections, the store of connections allowed between parts of different
// sub-sets, is kept in its own file ("DifferentConnections.xml" beside the item's file) by
// whoever loads and saves the item: Load and Save of this class neither read nor write it,
// and loading leaves it as it was. Clone and Copy copy it deeply.
// File format: docs/formats/document-data.md.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Tools {

// A named, ordered selection of catalogue parts, optionally for one purpose only.
struct PartsSubSet {
  std::string Name;                  // unique, not empty
  std::string Purpose;               // purpose the sub-set is meant for; empty = any
  std::vector<std::string> PartIds;  // catalogue part identifiers, in order
  friend bool operator==(const PartsSubSet&, const PartsSubSet&) = default;
};

class PartsSubSetCreateItem : public Document<PartsSubSetCreateItem> {
 public:
  PartsSubSetCreateItem() = default;
  // A copy has its own deep copy of DifferentConnections (Clone), never the source's store.
  PartsSubSetCreateItem(const PartsSubSetCreateItem& other);
  // Copies the sub-sets and a deep copy of DifferentConnections; the store is never shared.
  PartsSubSetCreateItem& operator=(const PartsSubSetCreateItem& other);
  PartsSubSetCreateItem(PartsSubSetCreateItem&&) noexcept = default;
  PartsSubSetCreateItem& operator=(PartsSubSetCreateItem&&) noexcept = default;

  std::vector<PartsSubSet> SubSets;
  // Null when the item has none.
  std::shared_ptr<SettingsProvider> DifferentConnections;

  // The sub-set of exactly that name, or nullopt.
  std::optional<PartsSubSet> Find(std::string_view name) const;

  std::string_view RootElementName() const override { return "PartsSubSetCreateItem"; }
  // Reads the sub-sets from their file's root element, replacing those held;
  // DifferentConnections is left alone (it has a file of its own). A sub-set without a name,
  // a name used twice or a part without an id throws, so the load fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every sub-set with its part ids; DifferentConnections is not written.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const PartsSubSetCreateItem& a, const PartsSubSetCreateItem& b);

 protected:
  // Reads into a scratch item without the store, so the loaded item keeps its very store
  // object (the generic load would replace it with a deep copy).
  bool LoadRoot(const pugi::xml_node& root) override;
};

}  // namespace Halvex::Tools
