#pragma once
// The locks of the spot-parts trees and their indexes, as Application::Load sees them.

namespace Halvex::Application::Detail {

// Creates the eighteen locks (one per tree, one per index) anew. Application::Load calls it
// at its end. No spot-parts accessor may run while it runs; the cached trees and indexes
// stay as they are.
void CreateSpotPartsLocks();

}  // namespace Halvex::Application::Detail
