#pragma once
// Filling and emptying the application's data: the early colours, the start-up load of every
// reference data file and the saves at shut-down. The host window and the mode switches they
// use are in halvex/application/core/MainWindow.h.

#include <cstdint>
#include <memory>
#include <string>

#include "halvex/application/core/MainWindow.h"

namespace Halvex::Application {

// Loads the colours and the entity information from warkingDirectory + "Files/" before the
// directories are known. The folder must end in the separator. Load replaces both objects.
void PreInitialize(const std::string& warkingDirectory);

// Brings the library up after the host's set-up calls (Directories, Info, DpiHelper):
// starts the services with state of their own (icon store, custom colours, developer
// switches, machine report, touch, mail), loads the data, loads the help icon sizes and the
// recent lists, and stores the main window with a new form registry. In the normal run mode
// the load is guarded by the backup of the user's data folder: a successful load is followed
// by a fresh backup; a load that raises, or that had to set damaged user files aside, is
// answered by putting the backup back and loading again (result 1, no new backup). Without a
// backup the error reaches the caller; damaged files without a backup leave the defaults in
// place (result 0, the files set aside are reported). In the other run modes nothing is backed
// up or restored and an error of Load reaches the caller. When an error leaves Initialize,
// the recent lists are not loaded and no main window is stored.
//
// mainForm may be null, for a program without a window (a batch tool, a service, a test).
// The library then runs without one: every report of Message is held, in its order, as
// before start-up, and never shown (at most 1000 are held; each further one is written to
// standard error); progress, tool tips, the shortcut bar and host commands do nothing; message
// boxes still go to the installed message-box service (Tools::HostServices) or, without one,
// to standard error with the answer Cancel. A program that wants its messages without
// showing a window passes a Tools::BasicMainForm whose message bar writes them out
// (halvex/tools/host/StarterKit.h).
int32_t Initialize(std::shared_ptr<Tools::MainForm> mainForm);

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
