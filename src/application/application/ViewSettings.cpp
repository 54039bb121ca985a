/*
 * Translates between view names and their direction and elevation angles, and steps through the
 * named views in list order. Everything rests on the "View" value list, fetched anew by each
 * method, where an entry holds a name and a comma-separated pair of angles. Positions in that list
 * carry meaning: zero-based index 6 starts the views with a look-up variant and index 10 the true
 * isometric ones, so reordering the list changes the results here.
 */
#include "halvex/application/application/ViewSettings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "halvex/application/core/ReferenceData.h"
#include "halvex/math/StringConvert.h"
#include "halvex/tools/reference/ValueList.h"
#include "halvex/tools/reference/ValueLists.h"

namespace Halvex::Application {
namespace {

// Entries from this position on have a look-up variant.
constexpr size_t FirstLookUpPosition = 6;
// Entries from this position on are the true isometric views.
constexpr size_t FirstTrueIsometricPosition = 10;

// Null when the value lists are not loaded; the callers check for that and for a missing list
// before using it.
std::shared_ptr<Tools::ValueList> ViewList() {
  const auto lists = Application::ValueLists();
  if (!lists) return nullptr;
  return lists->Item("View");
}

}  // namespace

// The outputs are written only once two numbers have been read, so on a false return the caller's
// values are unchanged.
bool ViewSettings::TryGetViewInfo(const std::string& viewName, bool isLookUp, double& direction, double& elevation) {
  if (viewName.empty()) return false;
  const auto list = ViewList();
  if (!list) return false;
  const auto value = list->ValueOfName(viewName);
  if (!value) return false;
  const std::vector<double> numbers = Math::StringConvert::ToDoubleArray(*value);
  if (numbers.size() < 2) return false;
  direction = numbers[0];
  elevation = numbers[1];
  const int32_t position = list->IndexOfName(viewName);
  // Looking up mirrors the elevation about 90 degrees: a stored 30 becomes 150. Views before index
  // 6 ignore the flag and keep their stored elevation.
  if (isLookUp && position >= static_cast<int32_t>(FirstLookUpPosition)) elevation = 180.0 - elevation;
  return true;
}

std::string ViewSettings::GetViewName(double direction, double elevation) {
  const auto list = ViewList();
  if (!list) return "";
  const std::array<double, 2> angles{direction, elevation};
  const std::string text = Math::StringConvert::Join(angles, ',');
  // The first pass compares text, so a stored value matches only if it is written exactly as Join
  // writes the pair. Plain views are tried first and win over look-up variants.
  for (const auto& item : list->Items()) {
    if (item.Value == text) return item.Name;
  }
  const auto& items = list->Items();
  // The second pass undoes the mirroring of TryGetViewInfo: a stored "45,30" answers to direction
  // 45 and elevation 150. The name is the same as for the plain view, so the caller cannot tell
  // from it which variant matched.
  for (size_t position = FirstLookUpPosition; position < items.size(); ++position) {
    const std::vector<double> numbers = Math::StringConvert::ToDoubleArray(items[position].Value);
    // Exact comparisons: a look-up variant matches only the angles it stands for.
    if (numbers.size() >= 2 && numbers[0] == direction && 180.0 - numbers[1] == elevation) return items[position].Name;
  }
  return "";
}

// Returns the entry after or before the base view. At the end of the list, or when the base name
// is unknown, it returns the base name with isEnd set; without a list isEnd stays false.
std::string ViewSettings::GetNeighborViewName(const std::string& baseViewName, bool isNext,
                                              bool isIncludeTrueIsometric, bool& isEnd) {
  isEnd = false;
  const auto list = ViewList();
  if (!list) return baseViewName;
  std::vector<Tools::ValueListItem> items = list->Items();
  // The cut must come before the reversal, or a backward walk would lose the first views instead
  // of the true isometric ones. With 14 entries, indexes 0 to 9 remain.
  if (!isIncludeTrueIsometric && items.size() > FirstTrueIsometricPosition) items.resize(FirstTrueIsometricPosition);
  // Reversing the local copy lets the one forward loop below serve both directions.
  if (!isNext) std::reverse(items.begin(), items.end());
  bool baseFound = false;
  for (const auto& item : items) {
    if (item.Name == baseViewName) {
      baseFound = true;
    } else if (baseFound) {
      return item.Name;
    }
  }
  isEnd = true;
  return baseViewName;
}

// With 14 entries this gives the one at index 13, or the one at index 9 when true isometric views
// are left out; an empty or missing list gives no name.
std::optional<std::string> ViewSettings::GetLastViewName(bool isIncludeTrueIsometric) {
  const auto list = ViewList();
  if (!list || list->Count() == 0) return std::nullopt;
  // A list too short to reach the true isometric views ends with its last entry.
  if (isIncludeTrueIsometric || list->Count() < FirstTrueIsometricPosition) return list->Item(list->Count() - 1).Name;
  return list->Item(FirstTrueIsometricPosition - 1).Name;
}

}  // namespace Halvex::Application
