#pragma once
// Where Application::Load creates the views on the icon store.

namespace Halvex::Application::Detail {

struct FacadeFields;

// Replaces the three icon views of the fields with new ones. No icon store exists yet, so
// this clears them: the accessors answer null rather than hand out views onto nothing. The
// icon store's work completes this function (and only this one).
void CreateIconViews(FacadeFields& fields);

}  // namespace Halvex::Application::Detail
