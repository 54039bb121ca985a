/*
 * Sets the time by path; a failure throws std::filesystem::filesystem_error.
 */
#include "FolderTime.h"

namespace Halvex::Testing {

void SetFolderWriteTime(const std::string& folder, std::filesystem::file_time_type time) {
  std::filesystem::last_write_time(folder, time);
}

}  // namespace Halvex::Testing
