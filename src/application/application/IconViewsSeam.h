#pragma once
// Where Application::Load creates the views on the icon store.

namespace Halvex::Application::Detail {

struct FacadeFields;

// Replaces the three icon views of the fields with new ones.
void CreateIconViews(FacadeFields& fields);

}  // namespace Halvex::Application::Detail
