/*
 * Keeps the chosen names as one list, whose first entry serves as the single file name, and lets
 * FileOk handlers veto the choice through Cancel.
 */
#include "halvex/tools/host/FileDialog.h"

#include <utility>

namespace Halvex::Tools {

void FileDialog::SetFileNames(std::vector<std::string> fileNames) { fileNames_ = std::move(fileNames); }

std::string FileDialog::FileName() const { return fileNames_.empty() ? std::string() : fileNames_.front(); }

void FileDialog::SetFileName(const std::string& fileName) {
  fileNames_.clear();
  if (!fileName.empty()) fileNames_.push_back(fileName);
}

bool FileDialog::OnFileOk() {
  CancelEventArgs args;
  FileOk.Raise(*this, args);
  return !args.Cancel;
}

}  // namespace Halvex::Tools
