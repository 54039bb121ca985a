/*
 * Supplies the mail client shared by the whole process, native unless a caller has installed its
 * own.
 */
#include <mutex>

#include "halvex/os/MailClient.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::OS {
namespace {

std::mutex clientMutex;
std::shared_ptr<MailClient> installed;

// The variable exists for its initialiser, which registers the reset during static initialisation.
const bool registered = Testing::RegisterReset([] { InstallMailClient(nullptr); });

}  // namespace

MailClient& CurrentMailClient() {
  std::lock_guard lock(clientMutex);
  if (!installed) installed = CreateNativeMailClient();
  return *installed;
}

void InstallMailClient(std::shared_ptr<MailClient> client) {
  std::lock_guard lock(clientMutex);
  installed = std::move(client);
}

}  // namespace Halvex::OS
