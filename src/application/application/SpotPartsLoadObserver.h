#pragma once
// Lets a test see every catalogue file a spot-parts tree reads, to count and order loads.

#include <functional>
#include <string>

namespace Halvex::Application::Detail {

// Called with the full path before each SpotPartsTree::Load, from the loading thread; it
// must be thread-safe. Set or clear it only while no spot-parts accessor runs. An empty
// function switches it off.
void SetSpotPartsLoadObserver(std::function<void(const std::string& path)> observer);

}  // namespace Halvex::Application::Detail
