#pragma once
// A scripted walk through the program for screenshots: messages of every level and a ZIP
// archive with its progress in the main window, the settings editor with an edit, the icon
// browser at 96 and 144 DPI and the machine report. Each window is shown for real and
// grabbed as a PNG file into a folder, with "tour.txt" listing each file and its window's
// size in pixels. The program ends afterwards (saving as at any shut-down).

#include <QString>
#include <functional>

namespace Halvex::Desktop {

class DesktopApp;

// Runs the tour once the event loop runs; done is called at its end (or with the error).
void StartTour(DesktopApp& app, const QString& folder, std::function<void(bool ok, const QString& error)> done);

}  // namespace Halvex::Desktop
