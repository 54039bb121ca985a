#pragma once
// Filling and emptying the application's data: the early colours, the start-up load of every
// reference data file and the saves at shut-down. The host window and the mode switches they
// use are in halvex/application/core/MainWindow.h.

#include <string>

#include "halvex/application/core/MainWindow.h"

namespace Halvex::Application {

// Loads the colours and the entity information from warkingDirectory + "Files/" before the
// directories are known. The folder must end in the separator. Load replaces both objects.
void PreInitialize(const std::string& warkingDirectory);

// Creates every reference data object anew and loads it, in the fixed start-up order, then
// the user's local settings, the language pack and the sharing settings. A missing or
// unreadable file leaves its object as constructed; an error of a step ends Load there (the
// objects of the earlier steps stay replaced) and reaches the caller. Must not run while a
// spot-parts accessor runs on another thread: it creates their locks anew.
void Load();

// In the normal run mode: saves the recent lists, the parts options, the opacity settings,
// the parameters, the shortcut bar (shared-library mode with unsaved edits only), the sharing
// settings (and releases this program's sharing locks), the local settings and the debug
// flags, in that order. In every other run mode nothing is written. A file that cannot be
// written keeps its previous contents and is reported in FailedSaves; the other files are
// still written. Other errors (of the host's shortcut bar, of a step observer) are not
// caught: the first one ends Terminate and reaches the caller. Steps whose object was never
// loaded (Load did not get that far) are skipped rather than writing an empty object over
// the file. A user file that could not be read at Load was set aside then (UnreadableFiles).
void Terminate();

// In the normal run mode: the first four saves of Terminate (recent lists, parts options,
// opacity settings, parameters); otherwise nothing.
void SaveParameters();

// Asks the host window to open a link; false while no host window is stored.
bool OpenHyperLink(const std::string& path);

}  // namespace Halvex::Application
