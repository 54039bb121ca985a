#pragma once
// The support selection workbook passes between the live document and a snapshot through a
// file in a fresh temporary folder, so that the two never share one stream.

#include <memory>
#include <stdexcept>

#include "halvex/tools/io/MemoryStream.h"
#include "halvex/tools/usersettings/SupportSelectionTable.h"

namespace Halvex::Application::Detail {

// Raised when the workbook could not be written to or read back from the temporary file;
// going on would hand out (or take over) an empty workbook in place of the real one.
class WorkbookTransferError : public std::runtime_error {
 public:
  WorkbookTransferError() : std::runtime_error("The support selection workbook could not be copied") {}
};

// A new stream holding the source's bytes.
std::shared_ptr<Tools::MemoryStream> CopyWorkbook(Tools::MemoryStream& source);

// The live stream takes over the snapshot's bytes and the live table is loaded from them.
void TakeOverWorkbook(Tools::MemoryStream& snapshot, Tools::MemoryStream& liveStream,
                      Tools::SupportSelectionTable& liveTable);

}  // namespace Halvex::Application::Detail
