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
  // Takes over the open file; the destructor flushes and closes it.
  explicit TemporaryStreamBuffer(OS::ExclusiveFile file);
  ~TemporaryStreamBuffer() override;

  // The full path of the file, also after Close.
  const std::string& Name() const { return file_.Path(); }
  // False once Close has run (or when the file handed over was not open).
  bool IsOpen() const { return file_.IsOpen(); }
  // Writes what is buffered and closes the file; false when the buffered bytes were lost.
  bool Close();

 protected:
  // Flushes pending writes, then reads up to 4096 bytes ahead; end of file on an OS error.
  int_type underflow() override;
  // Gives back unread bytes, writes the buffer out and starts a new one holding ch (if not
  // end of file).
  int_type overflow(int_type ch) override;
  // Writes pending bytes and gives back unread ones; -1 when closed or on an OS error.
  int sync() override;
  // Syncs, then moves the one file position (reads and writes share it); -1 on failure.
  pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
  // Seeks to an offset from the start of the file, as seekoff.
  pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

 private:
  bool FlushWrites();
  bool DropReads();

  OS::ExclusiveFile file_;
  std::array<char, 4096> buffer_{};
};

class TemporaryStream : public std::iostream {
 public:
  // A stream over the open file, which it owns from now on.
  explicit TemporaryStream(OS::ExclusiveFile file);
  TemporaryStream(const TemporaryStream&) = delete;
  TemporaryStream& operator=(const TemporaryStream&) = delete;

  // The full path of the file.
  const std::string& Name() const { return buffer_.Name(); }
  // False once Close has run.
  bool IsOpen() const { return buffer_.IsOpen(); }
  // Flushes and closes the file; the file stays on disk. Closing twice is harmless.
  void Close();

 private:
  TemporaryStreamBuffer buffer_;
};

}  // namespace Halvex::Application
