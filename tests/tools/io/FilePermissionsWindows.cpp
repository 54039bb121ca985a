/*
 * Marks a file hidden and later checks that it is hidden but neither read-only nor a directory,
 * ignoring other attributes such as archive.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tools/io/FilePermissions.h"

namespace Halvex::Testing {
namespace {

std::wstring Wide(const std::string& text) {
  // The first call only measures. The length is passed explicitly, so no terminator is counted and
  // the string is sized exactly for the second call.
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

}  // namespace

void GiveUnusualPermissions(const std::string& path) {
  ASSERT_TRUE(::SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_HIDDEN)) << path;
}

bool HasUnusualPermissions(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) ==
             FILE_ATTRIBUTE_HIDDEN;
}

}  // namespace Halvex::Testing
