// The chunked copy with progress and its verification.

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "application/files/CopyPlan.h"
#include "application/files/ReplacementFile.h"
#include "halvex/application/feedback/ProgressBar.h"
#include "halvex/application/files/FileErrors.h"
#include "halvex/application/files/FileTools.h"
#include "halvex/os/Drives.h"
#include "halvex/tools/io/LongPathUtils.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Detail {

CopyPlan PlanCopy(int64_t sourceLength, bool removableDestination) {
  const size_t chunk = removableDestination ? 1048576 : 32768;
  const int64_t steps = std::max<int64_t>(sourceLength, 0) / static_cast<int64_t>(chunk) + 1;
  return {chunk, static_cast<int>(std::min<int64_t>(steps, INT_MAX)), static_cast<int>(10485760 / chunk)};
}

}  // namespace Halvex::Application::Detail

namespace Halvex::Tools {
namespace {

namespace fs = std::filesystem;
using Application::ProgressBar;

constexpr size_t kVerifyChunk = 32768;

// Ends the progress bar however the copy ends.
class ProgressRun {
 public:
  ProgressRun(const std::optional<std::string>& text, bool enabledCance, int startPos, int endPos, int steps,
              int pitch)
      : shown_(text.has_value()) {
    if (shown_) ProgressBar::Start(enabledCance, *text, startPos, endPos, 0, steps, 1, pitch);
  }
  ~ProgressRun() {
    if (!shown_) return;
    try {
      ProgressBar::End();
    } catch (...) {
      // Ending the display must not replace the copy's own outcome.
    }
  }
  ProgressRun(const ProgressRun&) = delete;
  ProgressRun& operator=(const ProgressRun&) = delete;

  // True when the user cancelled.
  bool Step() const { return shown_ && ProgressBar::PerformStep(); }

 private:
  bool shown_;
};

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(OS::PathFromUtf8(a), OS::PathFromUtf8(b), ec);
}

// Compares two readers chunk by chunk; each reads into its buffer and answers how much it read,
// less than asked only at its end.
template <class ReadA, class ReadB>
bool SameContents(ReadA readA, ReadB readB) {
  std::vector<char> a(kVerifyChunk);
  std::vector<char> b(kVerifyChunk);
  for (;;) {
    const size_t sizeA = readA(a);
    const size_t sizeB = readB(b);
    if (sizeA != sizeB || std::memcmp(a.data(), b.data(), sizeA) != 0) return false;
    if (sizeA < kVerifyChunk) return true;
  }
}

bool SameFiles(const std::string& sourceFileName, const std::string& destFileName) {
  OS::FileStream source = OS::FileStream::OpenForReading(sourceFileName);
  OS::FileStream destination = OS::FileStream::OpenForReading(destFileName);
  return SameContents([&](std::vector<char>& buffer) { return source.Read(buffer); },
                      [&](std::vector<char>& buffer) { return destination.Read(buffer); });
}

}  // namespace

bool FileCopy(OS::FileStream& source, OS::FileStream& destination, const std::optional<std::string>& progressText,
              bool enabledCance, int progressStartPos, int progressEndPos) {
  const Application::Detail::CopyPlan plan =
      Application::Detail::PlanCopy(source.Length(), OS::CurrentDrives().IsOnRemovableDrive(destination.Name()));
  ProgressRun progress(progressText, enabledCance, progressStartPos, progressEndPos, plan.steps, plan.eventPitch);
  std::vector<char> buffer(plan.chunk);
  for (;;) {
    if (source.CopyTo(destination, buffer) < plan.chunk) return true;
    if (progress.Step()) return false;
  }
}

bool FileCopy(const std::string& sourceFileName, const std::string& destFileName,
              const std::optional<std::string>& progressText, bool enabledCance, int progressStartPos,
              int progressEndPos) {
  return FileCopy(sourceFileName, destFileName, progressText, enabledCance, progressStartPos, progressEndPos, {});
}

bool FileCopy(const std::string& sourceFileName, const std::string& destFileName,
              const std::optional<std::string>& progressText, bool enabledCance, int progressStartPos,
              int progressEndPos, std::stop_token stop) {
  bool copied = false;
  {
    OS::FileStream source = OS::FileStream::OpenForReading(sourceFileName);
    // Other platforms refuse this through the sharing of the open source; without that the
    // destination's truncation would empty the source.
    if (SameFile(sourceFileName, destFileName)) {
      throw fs::filesystem_error("FileCopy", OS::PathFromUtf8(sourceFileName), OS::PathFromUtf8(destFileName),
                                 std::make_error_code(std::errc::device_or_resource_busy));
    }
    // Written beside the destination and moved onto it only when complete and verified, so a
    // copy that fails (a full disk), or a process killed while copying, never leaves a part of
    // the file where the previous one was. The temporary is read back through its own handle:
    // a second one would be refused where the platform enforces sharing.
    Application::Detail::ReplacementFile replacement(destFileName, static_cast<uint64_t>(source.Length()));
    {
      const Application::Detail::CopyPlan plan =
          Application::Detail::PlanCopy(source.Length(), OS::CurrentDrives().IsOnRemovableDrive(destFileName));
      ProgressRun progress(progressText, enabledCance, progressStartPos, progressEndPos, plan.steps, plan.eventPitch);
      std::vector<char> buffer(plan.chunk);
      for (;;) {
        // Stopped by the host: the temporary goes with `replacement`, the destination is as it was.
        if (stop.stop_requested()) throw Application::OperationCancelledError();
        const size_t read = source.Read(buffer);
        replacement.Write(buffer.data(), read);
        if (read < plan.chunk) {
          copied = true;
          break;
        }
        if (progress.Step()) break;
      }
    }
    if (copied) {
      OS::FileStream again = OS::FileStream::OpenForReading(sourceFileName);
      replacement.Rewind();
      if (!SameContents([&](std::vector<char>& b) { return again.Read(b); },
                        [&](std::vector<char>& b) { return replacement.Read(b.data(), b.size()); }))
        throw Application::IOError("File is not copied corectly.\r\n(" + destFileName + ")");
      replacement.Commit();
    }
  }  // the destination is closed before the source, as on every path out
  if (!copied) LongPathUtils::File::Delete(destFileName);
  return copied;
}

void FileCopyCheck(const std::string& sourceFileName, const std::string& destFileName) {
  if (!SameFiles(sourceFileName, destFileName))
    throw Application::IOError("File is not copied corectly.\r\n(" + destFileName + ")");
}

}  // namespace Halvex::Tools
