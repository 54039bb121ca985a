#pragma once
// Sets a folder's last write time; std::filesystem can do so on POSIX only (on Windows it
// opens the path as a file, which a folder is not).

#include <filesystem>
#include <string>

namespace Halvex::Testing {

void SetFolderWriteTime(const std::string& folder, std::filesystem::file_time_type time);

}  // namespace Halvex::Testing
