/*
 * Checks on Windows that a path's access list is cut off from inheritance and that its single
 * entry allows the current user. ExpectOwnerOnly first confirms that the path is a file or folder
 * as expected, then asks ListsAreKept whether lists are stored here at all, and skips the rest if
 * not. That answer comes from creating a probe file with a one-entry list and reading the list
 * back. Both functions get the user's identifier from CurrentUser, which returns a pointer into
 * storage that its caller owns.
 */
#include <windows.h>

#include <aclapi.h>
#include <gtest/gtest.h>

#include <vector>

#include "application/files/OwnerOnly.h"

namespace Halvex::Testing {
namespace {

// The returned identifier points into storage, so the vector must outlive it and must not be
// resized meanwhile. Null means that the token could not be opened or read.
PSID CurrentUser(std::vector<unsigned char>& storage) {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return nullptr;
  // The first query has no buffer and is expected to fail; it is made for the size it reports.
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  storage.resize(size);
  const bool read = ::GetTokenInformation(token, TokenUser, storage.data(), size, &size);
  ::CloseHandle(token);
  return read ? reinterpret_cast<TOKEN_USER*>(storage.data())->User.Sid : nullptr;
}

// Whether the file system keeps the access control list a file is created with. Windows
// does; Wine makes one up from the Unix permission bits.
bool ListsAreKept() {
  // A static local, so the probe file is made once per process and later calls reuse the answer.
  static const bool kept = [] {
    std::vector<unsigned char> user;
    PSID sid = CurrentUser(user);
    if (sid == nullptr) return false;
    // DWORD elements give the alignment an access list needs; 64 of them make 256 bytes, room for
    // one entry.
    std::vector<DWORD> aclStorage(64);
    PACL acl = reinterpret_cast<PACL>(aclStorage.data());
    SECURITY_DESCRIPTOR descriptor{};
    if (!::InitializeAcl(acl, static_cast<DWORD>(aclStorage.size() * sizeof(DWORD)), ACL_REVISION) ||
        !::AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, sid) ||
        !::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !::SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) ||
        !::SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
      return false;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t probe[MAX_PATH + 1] = {};
    // Asking for a temporary name also creates the file. It has to be deleted again, because
    // CREATE_NEW fails on an existing file.
    if (::GetTempPathW(MAX_PATH, folder) == 0 || ::GetTempFileNameW(folder, L"acl", 0, probe) == 0) return false;
    ::DeleteFileW(probe);
    // The probe disappears when this handle is closed.
    HANDLE file = ::CreateFileW(probe, GENERIC_WRITE, 0, &attributes, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    PACL read = nullptr;
    PSECURITY_DESCRIPTOR readDescriptor = nullptr;
    bool same = false;
    if (::GetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &read, nullptr,
                          &readDescriptor) == ERROR_SUCCESS) {
      // The list lies inside the returned descriptor, so it is examined before that is freed.
      same = read != nullptr && read->AceCount == 1;
      ::LocalFree(readDescriptor);
    }
    ::CloseHandle(file);
    return same;
  }();
  return kept;
}

}  // namespace

void ExpectOwnerOnly(const std::string& path, bool folder) {
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(), length);
  // Checked ahead of the skip, so a wrong kind of path is noticed even where lists are not kept.
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << path;
  EXPECT_EQ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0, folder) << path;

  // The test goes on with its other checks; only this one is left out.
  if (!ListsAreKept()) GTEST_SKIP() << "access control lists are not kept here (Wine makes them up), so owner-only "
                                       "permissions cannot be checked";

  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_EQ(::GetNamedSecurityInfoW(wide.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                                    nullptr, &descriptor),
            static_cast<DWORD>(ERROR_SUCCESS))
      << path;
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  ASSERT_TRUE(::GetSecurityDescriptorControl(descriptor, &control, &revision));
  EXPECT_NE(control & SE_DACL_PROTECTED, 0) << path << ": the folder's permissions are inherited";
  ASSERT_NE(dacl, nullptr) << path << ": no list at all lets everyone in";

  std::vector<unsigned char> user;
  PSID self = CurrentUser(user);
  ASSERT_NE(self, nullptr);

  EXPECT_EQ(dacl->AceCount, 1) << path;
  for (DWORD i = 0; i < dacl->AceCount; ++i) {
    void* ace = nullptr;
    ASSERT_TRUE(::GetAce(dacl, i, &ace));
    // The common header is read first, because the entry's type decides which structure it may be
    // cast to.
    const auto* header = static_cast<ACE_HEADER*>(ace);
    ASSERT_EQ(header->AceType, ACCESS_ALLOWED_ACE_TYPE) << path;
    const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
    // SidStart is just the first part of the identifier, which continues in the bytes behind it,
    // so its address is passed as the whole.
    EXPECT_TRUE(::EqualSid(const_cast<DWORD*>(&allowed->SidStart), self)) << path << ": another user is allowed in";
  }
  ::LocalFree(descriptor);
}

}  // namespace Halvex::Testing
