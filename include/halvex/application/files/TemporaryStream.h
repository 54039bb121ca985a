#pragma once
// A read-write stream over a temporary file that Temporary::CreateStream made. It knows its
// file's name so that Temporary::DeleteStream can remove the file after closing it.

#include <array>
#include <iostream>
#include <streambuf>
#include <string>

#include "halvex/os/ExclusiveCreate.h"

namespace Halvex::Application {

// Buffered reads and writes through an OS::ExclusiveFile. A failing OS call makes the
// owning stream bad instead of throwing.
class TemporaryStreamBuffer : public std::streambuf {
 public:
  explicit TemporaryStreamBuffer(OS::ExclusiveFile file);
  ~TemporaryStreamBuffer() override;

  const std::string& Name() const { return file_.Path(); }
  bool IsOpen() const { return file_.IsOpen(); }
  // Writes what is buffered and closes the file; false when the buffered bytes were lost.
  bool Close();

 protected:
  int_type underflow() override;
  int_type overflow(int_type ch) override;
  int sync() override;
  pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
  pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

 private:
  bool FlushWrites();
  bool DropReads();

  OS::ExclusiveFile file_;
  std::array<char, 4096> buffer_{};
};

class TemporaryStream : public std::iostream {
 public:
  explicit TemporaryStream(OS::ExclusiveFile file);
  TemporaryStream(const TemporaryStream&) = delete;
  TemporaryStream& operator=(const TemporaryStream&) = delete;

  // The full path of the file.
  const std::string& Name() const { return buffer_.Name(); }
  bool IsOpen() const { return buffer_.IsOpen(); }
  // Flushes and closes the file; the file stays on disk. Closing twice is harmless.
  void Close();

 private:
  TemporaryStreamBuffer buffer_;
};

}  // namespace Halvex::Application
