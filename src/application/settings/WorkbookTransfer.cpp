/*
 * Moves workbook bytes from one stream to another by way of a file in a temporary folder that
 * lives as long as the call. Both transfers write the source out first and then fill the target
 * from that file, so a failed write throws before the live stream is touched.
 */
#include "application/settings/WorkbookTransfer.h"

#include <string>

#include "application/settings/FileNames.h"
#include "halvex/application/files/Temporary.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/tools/io/SectionFileReader.h"
#include "halvex/tools/io/SectionFileWriter.h"

namespace Halvex::Application::Detail {

namespace {

// A fresh temporary folder, removed when the transfer ends, also by an error.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(Temporary::CreateFolder()) {}
  ~TemporaryFolder() { Temporary::DeleteFolder(path_); }
  // Copying is deleted because a second owner of the same path would delete the folder while the
  // first still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::string File(const char* name) const { return path_ + OS::PathSeparator + name; }

 private:
  std::string path_;
};

void WriteOut(Tools::MemoryStream& stream, const std::string& path) {
  // Rewinds first, since earlier use may have left the stream's position anywhere.
  stream.SetPosition(0);
  if (!Tools::SectionFileReader::ReadFile(stream, path)) throw WorkbookTransferError();
}

void ReadIn(Tools::MemoryStream& stream, const std::string& path) {
  stream.SetPosition(0);
  if (!Tools::SectionFileWriter::WriteFile(stream, path)) throw WorkbookTransferError();
}

}  // namespace

std::shared_ptr<Tools::MemoryStream> CopyWorkbook(Tools::MemoryStream& source) {
  TemporaryFolder folder;
  const std::string path = folder.File(FileNames::SupportSelectionTable);
  WriteOut(source, path);
  auto copy = std::make_shared<Tools::MemoryStream>();
  ReadIn(*copy, path);
  return copy;
}

void TakeOverWorkbook(Tools::MemoryStream& snapshot, Tools::MemoryStream& liveStream,
                      Tools::SupportSelectionTable& liveTable) {
  TemporaryFolder folder;
  const std::string path = folder.File(FileNames::SupportSelectionTable);
  WriteOut(snapshot, path);
  // The table loads from the same file, so this must finish before `folder` goes out of scope and
  // deletes it.
  ReadIn(liveStream, path);
  (void)liveTable.Load(path);
}

}  // namespace Halvex::Application::Detail
