#pragma once
// The folder of the images attached to mails: names by date and running number, and the
// clean-up of files that have been there 30 days. The clock is a parameter, so the rules can
// be checked at any date.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "halvex/os/TimeOfDay.h"

namespace Halvex::Application::Detail {

// "." in front unless there is one, then lower case: "jpg" and ".JPG" give ".jpg".
std::string NormalizeAttachmentExtension(std::string_view extension);

// "IMG_" + yy + MM + dd + "_" + nnn + extension, nnn at least three digits.
std::string AttachmentFileName(const OS::LocalDateTime& today, int number, std::string_view normalizedExtension);

// Creates folder when needed, deletes the files directly in it that end in the extension
// and were last written 30 days or more before now, and answers the first free name of
// today. Deletion errors reach the caller (std::filesystem::filesystem_error).
std::string NewAttachmentFileName(const std::string& folder, std::string_view extension,
                                  std::filesystem::file_time_type now, const OS::LocalDateTime& today);

}  // namespace Halvex::Application::Detail
