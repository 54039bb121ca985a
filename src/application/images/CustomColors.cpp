#include "halvex/application/images/CustomColors.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

// One lock for every member, so that numbering a new colour (append and record) is atomic
// with respect to every lookup.
std::mutex customColorsMutex;
std::vector<Tools::Color> colorList;                 // position p has the number 10000 + p
std::unordered_map<uint32_t, int16_t> colorNumbers;  // ARGB value -> number

void ClearLocked() {
  colorList.clear();
  colorNumbers.clear();
}

const bool registered = Testing::RegisterReset([] {
  std::lock_guard lock(customColorsMutex);
  ClearLocked();
});

bool IsValidLocked(int32_t index) {
  return index >= CustomColors::FirstIndex &&
         int64_t{index} < int64_t{CustomColors::FirstIndex} + static_cast<int64_t>(colorList.size());
}

}  // namespace

void CustomColors::Initialize() {
  std::lock_guard lock(customColorsMutex);
  ClearLocked();
}

int16_t CustomColors::GetPenColor(const Tools::Color& color) {
  std::lock_guard lock(customColorsMutex);
  if (const auto found = colorNumbers.find(color.Argb); found != colorNumbers.end()) return found->second;
  // A wrapped number would name some other colour (or none); refuse instead.
  if (colorList.size() >= MaxCount) {
    throw std::overflow_error("CustomColors: every custom colour number (10000 to 32767) is in use");
  }
  const auto number = static_cast<int16_t>(FirstIndex + static_cast<int32_t>(colorList.size()));
  colorList.push_back(color);
  colorNumbers.emplace(color.Argb, number);
  return number;
}

Tools::Color CustomColors::Color(int32_t index) {
  std::lock_guard lock(customColorsMutex);
  if (!IsValidLocked(index)) return InvalidColor;
  return colorList[static_cast<size_t>(index - FirstIndex)];
}

bool CustomColors::IsEnableIndex(int32_t index) {
  std::lock_guard lock(customColorsMutex);
  return IsValidLocked(index);
}

}  // namespace Halvex::Application
