#pragma once
// Which route information items (system, size, elevation, flow, ...) a route label shows,
// in which order and with which text around each. File format: docs/formats/user-settings.md.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One item a route label may show, with the texts around its value.
struct RouteInformationItem {
  std::string Name;    // item identifier, e.g. "System", "Size", "Elevation"
  bool Visible = true;
  std::string Prefix;  // text written before the value
  std::string Suffix;  // text written after it
  friend bool operator==(const RouteInformationItem&, const RouteInformationItem&) = default;
};

class RouteInformationLocalSettings : public Document<RouteInformationLocalSettings> {
 public:
  RouteInformationLocalSettings() = default;

  std::vector<RouteInformationItem> Items;
  // Written between two visible items.
  std::string Separator = " ";
  // Whether the label follows the route when the route is moved.
  bool FollowRoute = true;

  // The label text for the given values (name -> value); items without a value are left out.
  std::string Format(const std::vector<std::pair<std::string, std::string>>& values) const;

  std::string_view RootElementName() const override { return "RouteInformationSettings"; }
  // Replaces the content with the root's: the optional "separator" and "followRoute"
  // attributes and one "Item" element each, with "name" (required), "visible", "prefix"
  // and "suffix". False for a missing or malformed value.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every field as the attributes and "Item" elements that ReadXml reads.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const RouteInformationLocalSettings& a, const RouteInformationLocalSettings& b) {
    return a.Items == b.Items && a.Separator == b.Separator && a.FollowRoute == b.FollowRoute;
  }
};

}  // namespace Halvex::Tools
