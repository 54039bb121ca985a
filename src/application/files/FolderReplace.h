#pragma once
// Replacing a whole folder so that it is never seen half replaced, even when the process is
// killed: the new folder is built beside it as <folder>.new, flushed to disk and renamed to
// <folder>.ready (complete), then the old folder is renamed to <folder>.old, the ready one
// takes its name and, once the renames are on disk, the old one is renamed to
// <folder>.removing-<letters> and removed on a background thread, off the caller's path. A
// later replace (or RecoverFolder) finishes or undoes what an interrupted one left by these
// names, and removes what a cut-short removal left, again in the background.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Halvex::Application::Detail {

// The folder the name stands for: a symbolic link is resolved, so that the folder it points
// to is replaced and the link stays.
std::string RealFolder(const std::string& folder);

// Puts a folder that an interrupted replace left missing back (the complete new one if there
// is one, else the old one) and removes the other leftovers (a half-built <folder>.new also
// when nothing else is there). Errors are swallowed.
void RecoverFolder(const std::string& folder);

// Builds the new contents with `build` (handed the path of an empty staging folder) and swaps
// them in for `folder`, which need not exist. Throws when building or swapping fails, after
// removing the staging folder; the folder is then as it was.
void ReplaceFolder(const std::string& folder, const std::function<void(const std::string& staging)>& build);

// Waits until the background removals this process started have ended (for tests, and for a
// host that wants them done before it exits; a process that ends without waiting leaves the
// rest to the next RecoverFolder).
void WaitForBackgroundRemovals();
// Waits for them at most `limit`, and answers the folders still being removed then (none when
// all have ended).
std::vector<std::string> BackgroundRemovalsAfter(std::chrono::milliseconds limit);

// Removes a file or a folder with everything in it, never following a link that
// std::filesystem reports as one (MinGW's build reports none: there a link reads as what it
// points to), and answers whether nothing is left. Unlike std::filesystem::remove_all it ends whatever else removes in
// the same tree meanwhile (another process, or the user: an entry gone is removed; MinGW's
// remove_all tries such an entry again for ever), and it removes read-only entries. What
// cannot be removed (a file held open on Windows) stays; errors are swallowed.
bool RemoveTree(const std::string& path);

}  // namespace Halvex::Application::Detail
