/*
 * Keeps a list of cursors, each a name with an optional file path, starting from a fixed set of
 * standard names and adding the cursor files of a folder. The list stays sorted by name with no
 * name twice: Put sees to that, and the binary searches in Find, Item and Contains depend on it.
 */
#include "halvex/tools/reference/Cursors.h"
#include "halvex/os/Utf8Path.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>


namespace Halvex::Tools {

namespace {

constexpr std::array<std::string_view, 17> standardCursors = {
    "AppStarting", "Arrow", "Cross",    "Default", "Hand",     "Help",   "HSplit", "IBeam",     "No",
    "SizeAll",     "SizeNESW", "SizeNS", "SizeNWSE", "SizeWE", "UpArrow", "VSplit", "WaitCursor"};
// In lower case with the dot, the form IsCursorFile compares against.
constexpr std::array<std::string_view, 5> cursorExtensions = {".cur", ".ani", ".png", ".xbm", ".svg"};

bool IsCursorFile(const std::filesystem::path& path) {
  std::string extension = OS::Utf8FromPath(path.extension());
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // above 127 can be as plain char.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(cursorExtensions.begin(), cursorExtensions.end(), extension) != cursorExtensions.end();
}

// Gives the entry or, if there is none, the place to insert it, so callers must still compare the
// name.
auto Find(std::vector<Cursor>& cursors, const std::string& name) {
  return std::lower_bound(cursors.begin(), cursors.end(), name,
                          [](const Cursor& c, const std::string& n) { return c.Name < n; });
}

void Put(std::vector<Cursor>& cursors, Cursor cursor) {
  const auto at = Find(cursors, cursor.Name);
  if (at != cursors.end() && at->Name == cursor.Name)
    *at = std::move(cursor);
  else
    cursors.insert(at, std::move(cursor));
}

}  // namespace

Cursors::Cursors() {
  // The path stays empty until Load finds a file of that name.
  for (std::string_view name : standardCursors) Put(cursors_, Cursor{std::string(name), {}});
}

void Cursors::Load(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator it(OS::PathFromUtf8(folder), error);
  // A folder that cannot be opened leaves the current list as it is.
  if (error) return;
  std::vector<Cursor> next;
  // Starts again from the standard names, so files from a previously loaded folder do not linger.
  for (std::string_view name : standardCursors) Put(next, Cursor{std::string(name), {}});
  for (const std::filesystem::directory_entry& entry : it) {
    std::error_code statError;
    if (!entry.is_regular_file(statError) || !IsCursorFile(entry.path())) continue;
    // The name is the file name without its extension: "Hand.cur" gives the standard entry "Hand"
    // a path. Case counts, so "hand.cur" becomes an entry of its own.
    Put(next, Cursor{OS::Utf8FromPath(entry.path().stem()), OS::Utf8FromPath(entry.path())});
  }
  cursors_ = std::move(next);
}

Cursor Cursors::Item(const std::string& name) const {
  const auto at = std::lower_bound(cursors_.begin(), cursors_.end(), name,
                                   [](const Cursor& c, const std::string& n) { return c.Name < n; });
  if (at != cursors_.end() && at->Name == name) return *at;
  // Unknown names fall back to "Default". Testing for that name first ends the recursion should
  // the list have no such entry.
  return name == "Default" ? Cursor{"Default", {}} : Item("Default");
}

// An exact test without the fallback of Item, so it can tell whether a name is really there.
bool Cursors::Contains(const std::string& name) const {
  const auto at = std::lower_bound(cursors_.begin(), cursors_.end(), name,
                                   [](const Cursor& c, const std::string& n) { return c.Name < n; });
  return at != cursors_.end() && at->Name == name;
}

std::vector<std::string> Cursors::Names() const {
  std::vector<std::string> names;
  names.reserve(cursors_.size());
  for (const Cursor& cursor : cursors_) names.push_back(cursor.Name);
  return names;
}

}  // namespace Halvex::Tools
