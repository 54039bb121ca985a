#pragma once
// The host's file dialogs (open and save), as the library sees them: the title, the filter,
// the chosen paths and the file-accept event. The host derives its own dialogs from
// OpenFileDialog or SaveFileDialog, shows them in ShowDialog and, when the user confirms a
// choice, fills in the chosen paths and calls OnFileOk before it closes; a handler that
// sets the cancel flag keeps the dialog open so the user can choose again.

#include <string>
#include <vector>

#include "halvex/tools/host/CommonDialog.h"
#include "halvex/tools/host/Event.h"

namespace Halvex::Tools {

// What a cancellable event hands to its handlers: setting Cancel stops what the event
// announces. Every handler sees the flag as the ones before it left it.
struct CancelEventArgs {
  bool Cancel = false;
};

class FileDialog : public CommonDialog {
 public:
  // The caption; empty for the system's default caption.
  const std::string& Title() const { return title_; }
  // Sets the caption; empty asks for the system's default.
  void SetTitle(const std::string& title) { title_ = title; }

  // Pairs of description and patterns, all separated by "|", the patterns of one pair by
  // ";" ("Workbooks|*.xlsx;*.xls|All files|*.*"). Kept exactly as given.
  const std::string& Filter() const { return filter_; }
  // Sets the filter, in the form above; it is stored unchecked.
  void SetFilter(const std::string& filter) { filter_ = filter; }

  // The chosen paths in the order the user chose them; empty before a choice.
  const std::vector<std::string>& FileNames() const { return fileNames_; }
  // Replaces the chosen paths with fileNames, in that order (the host sets them on a choice).
  void SetFileNames(std::vector<std::string> fileNames);
  // The first chosen path, "" when there is none. Setting it makes it the only one; setting
  // "" clears the choice.
  std::string FileName() const;
  // Makes fileName the only chosen path; "" clears the choice.
  void SetFileName(const std::string& fileName);

  // Raised when the user confirms the chosen paths.
  Event<FileDialog&, CancelEventArgs&> FileOk;
  // Raises FileOk with a fresh cancel flag; true when the choice stands (no handler
  // cancelled it).
  bool OnFileOk();

 protected:
  FileDialog() = default;

 private:
  std::string title_;
  std::string filter_;
  std::vector<std::string> fileNames_;
};

// A dialog that chooses existing files to open.
class OpenFileDialog : public FileDialog {
 public:
  // Whether the user may choose several files at once.
  bool Multiselect() const { return multiselect_; }
  // Allows (true) or forbids (false, the default) choosing several files at once.
  void SetMultiselect(bool multiselect) { multiselect_ = multiselect; }

 private:
  bool multiselect_ = false;
};

// A dialog that chooses the path a file is saved to.
class SaveFileDialog : public FileDialog {};

}  // namespace Halvex::Tools
