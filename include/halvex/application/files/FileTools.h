#pragma once
// The application's box of file utilities for the host: a chunked copy with progress,
// cancellation and verification; deletion that retries; showing and opening files through the
// desktop; the checks a file dialog runs when the user confirms a choice; clearing read-only
// over a tree; and handing a file to the host to open when idle. Loading an image that keeps
// no file open is Tools::CreateImage (halvex/tools/drawing/CreateImage.h).
//
// They are free functions of namespace Halvex::Tools, so a host writes Tools::FileCopy(...)
// after `using namespace Halvex;`. (A class named Tools inside Halvex::Application would hide
// the Halvex::Tools namespace from all code in that namespace.) They live in
// Halvex.Application because they use its progress bar, message boxes and host window.

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

#include "halvex/os/FileStream.h"
#include "halvex/tools/host/FileDialog.h"

namespace Halvex::Tools {

// Copies the rest of `source` (from its position) into `destination` in chunks of 32768
// bytes, or 1048576 when the destination lies on a removable drive. With a progress text (an
// empty one too) the host's progress bar runs over (source length / chunk) + 1 steps and
// each full chunk advances it; a cancel there stops the copy and the answer is false. The bar
// is ended in every case. Read and write errors reach the caller.
bool FileCopy(OS::FileStream& source, OS::FileStream& destination, const std::optional<std::string>& progressText,
              bool enabledCance, int progressStartPos, int progressEndPos);
// Copies a file by name (the source opened for shared reading; the copy written beside the
// destination, verified as FileCopyCheck does and only then moved onto it, so a failed copy
// leaves the previous destination whole). A cancelled copy deletes the destination and
// answers false. Copying a file onto itself is refused
// (std::filesystem::filesystem_error) before anything is written.
bool FileCopy(const std::string& sourceFileName, const std::string& destFileName,
              const std::optional<std::string>& progressText, bool enabledCance, int progressStartPos,
              int progressEndPos);
// The same, stopped by the host through `stop` (checked before each chunk): the copy then
// throws Application::OperationCancelledError (FileErrors.h), its temporary is removed and the
// previous destination is left whole (a cancel on the progress bar keeps its meaning above).
bool FileCopy(const std::string& sourceFileName, const std::string& destFileName,
              const std::optional<std::string>& progressText, bool enabledCance, int progressStartPos,
              int progressEndPos, std::stop_token stop);
// Compares the two files in chunks of 32768 bytes; throws Application::IOError with
// "File is not copied corectly." + "\r\n(" + destFileName + ")" when they differ.
void FileCopyCheck(const std::string& sourceFileName, const std::string& destFileName);

// Deletes a file, trying up to retryCount times with 500 ms between tries until the deadline
// (timeoutSeconds from now; none when 0 or less), then once more: the error of that last try
// reaches the caller. A missing file counts as deleted; a missing folder is a failure. The
// short form tries 5 times within 2 seconds.
void DeleteFileWithRetry(const std::string& path, int retryCount, int timeoutSeconds);
void DeleteFileWithRetry(const std::string& path);
// The same for a folder and everything below it (links inside are removed, never followed);
// the last try is made only when the folder still exists. The short form: 5 times, 4 seconds.
void DeleteDirectoryWithRetry(const std::string& path, int retryCount, int timeoutSeconds);
void DeleteDirectoryWithRetry(const std::string& path);

// Shows the file selected in the file manager; false on any error.
bool OpenExplorer(const std::string& filename);
// Opens the file with its associated program; false when that could not be started (no file,
// no program). An empty name throws std::invalid_argument.
bool OpenFile(const std::string& filename);

// File-accept handlers for the host's file dialogs (FileDialog::FileOk); setting e.Cancel
// keeps the dialog open. Save dialogs: the chosen file name must be usable
// (Math::StringConvert::IsValidPathName), else the warning "<name>\nFile name is not enable.".
void CheckExcelFileName(FileDialog& sender, CancelEventArgs& e);
// Any file dialog: every chosen path must pass Math::StringConvert::IsValidPathLength, else
// the error message about the length limits is shown for the first one that does not.
void CheckFileNameLength(FileDialog& sender, CancelEventArgs& e);
// Open dialogs: each chosen file's extension must be one of the filter's patterns (compared
// whole, without regard to case, over all pairs of the filter), else "File format is
// invalid."; a "*.*" pattern, an empty filter or one with an odd number of parts accepts all.
void CheckSpecifiedFileExt(FileDialog& sender, CancelEventArgs& e);

// Clears read-only over a tree: the folder itself, the files directly in it and each
// subfolder in turn; the items that were read-only get normal attributes. Links are left
// alone and never followed. Errors reach the caller.
void RemoveReadonlyAttribute(const std::filesystem::path& directoryInfo);
// The same, ignoring every error (the walk stops at the first one).
void RemoveReadonlyAttribute(const std::string& folderName);
inline void RemoveReadonlyAttribute(const char* folderName) { RemoveReadonlyAttribute(std::string(folderName)); }

// Hands the path to the host window, which opens the file at its next idle moment. Throws
// std::logic_error before start-up has stored the window.
void AddOpenFileProcessByIdle(const std::string& filename);

}  // namespace Halvex::Tools
