#pragma once
// The names Windows keeps for user accounts: the logon name of this thread's user, the
// names the security system gives it in other formats, and the full name an account
// database (this computer's or a domain controller's) holds.

#include <optional>
#include <string>

namespace Halvex::OS::Windows {

// GetUserNameW; empty when the system does not say.
std::wstring LogonName();

// The current user's name in the format of GetUserNameExW (NameDisplay, NameSamCompatible,
// ...); empty optional when the name has no such form (a local account has no display
// name) or cannot be reached.
std::optional<std::wstring> CurrentUserName(int extendedNameFormat);

// The full name recorded for `user` in the account database of `server` (empty: this
// computer). Empty optional when the account cannot be read; the text may be empty.
std::optional<std::wstring> AccountFullName(const std::wstring& server, const std::wstring& user);

}  // namespace Halvex::OS::Windows
