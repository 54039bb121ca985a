#pragma once
// The Windows mail client over a given MAPISendMail instead of the one MAPI32.DLL exports,
// so that tests see the records a mail becomes without a mail system showing them.

#include "os/windows/Win32.h"

#include <mapi.h>

#include <memory>

#include "halvex/os/MailClient.h"

namespace Halvex::OS::Windows {

// Load() answers whether `sendMail` is set (null: MAPI32.DLL is looked for as usual).
std::shared_ptr<MailClient> CreateMapiMailClient(LPMAPISENDMAIL sendMail);

}  // namespace Halvex::OS::Windows
