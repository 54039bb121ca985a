#pragma once
// The system clipboard as a host's clipboard service, for a host that has no clipboard of its
// own to offer (Tools::HostServices::SetClipboard(OS::CreateNativeClipboard())). Windows: the
// Win32 clipboard (OpenClipboard without an owner window, EnumClipboardFormats,
// RegisterClipboardFormatW). Elsewhere the clipboard belongs to a window toolkit, which the
// library does not name: null, and the clipboard counts as empty.

#include <memory>

#include "halvex/tools/host/ClipboardHost.h"

namespace Halvex::OS {

std::shared_ptr<Tools::ClipboardHost> CreateNativeClipboard();

}  // namespace Halvex::OS
