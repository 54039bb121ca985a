#pragma once
// The names of the standard 3-D viewing directions: the entries of the English value list
// "View", each a name and the text "direction,elevation" (degrees). Entries from position 6
// on also have a look-up variant (same direction, elevation 180 - elevation) without an entry
// of its own; entries from position 10 on are the true isometric views. The list is read on
// every call; nothing is cached.

#include <optional>
#include <string>

namespace Halvex::Application {

class ViewSettings {
 public:
  ViewSettings() = delete;

  // The angles of the named view (of its look-up variant when isLookUp is true and the view
  // has one). False, leaving both out arguments unchanged, for an empty name, a missing list
  // or entry, or a value with fewer than two numbers.
  static bool TryGetViewInfo(const std::string& viewName, bool isLookUp, double& direction, double& elevation);

  // The name of the view with exactly these angles, stored or as a look-up variant; "" when
  // none matches. The angles are compared without tolerance.
  static std::string GetViewName(double direction, double elevation);

  // The name of the next (or previous) view after baseViewName, leaving out the true
  // isometric views unless isIncludeTrueIsometric. Without one (base missing or at the end)
  // gives baseViewName with isEnd true; there is no wrap-around.
  static std::string GetNeighborViewName(const std::string& baseViewName, bool isNext, bool isIncludeTrueIsometric,
                                         bool& isEnd);

  // The name of the last view (the last before the true isometric ones unless
  // isIncludeTrueIsometric); null when there is no list or it is empty.
  static std::optional<std::string> GetLastViewName(bool isIncludeTrueIsometric);
};

}  // namespace Halvex::Application
