#pragma once
// The three states of a check box; the values are the image indexes of the check box icon list.

#include <cstdint>

namespace Halvex::Application {

enum class CheckState : int32_t { Unchecked = 0, Checked = 1, Indeterminate = 2 };

}  // namespace Halvex::Application
