#pragma once
// ZIP archives of a folder or of one file, and whole files as zlib-compressed Base64 text.
//
// Archives written: entry names in UTF-8 with the language-encoding flag (bit 11) on every
// entry, deflate at level 6, traditional PKWARE encryption (ZipCrypto) of every entry when a
// password is given, Zip64 records on every entry with `useZip64` and never without (an
// archive that would need them fails). The archive is written to a temporary file beside the
// target and renamed into place only when complete, so the target never holds a partial
// archive: on failure an existing target is left as it was.
//
// Entry times: the DOS date and time fields hold the file's local time, as readers take them,
// and the extended-timestamp field (0x5455) its modification time in UTC. Extracted files get
// their entry's time, from the extended timestamp when present. A folder is archived with the
// files its links lead to; a link whose target is missing is left out (no data to store).
//
// Archives read: names from the Info-ZIP Unicode path field (0x7075) when its checksum fits
// the stored name, otherwise in UTF-8 when an entry has bit 11, otherwise in code page 932
// (Shift_JIS). Extraction never writes outside the target folder: an archive with an entry
// whose name is absolute, starts with a drive letter, climbs out with "..", or leads through
// a symbolic link is refused before anything is written, and so is an archive whose entries
// declare more bytes than the target's disk has free; an entry whose data grows past its
// declared size is stopped. Each file is written beside its final name and moved there once
// its checksum has been verified and its data is on disk, so a failed or cancelled extraction
// never leaves a file looking complete.
//
// Cancellation: the overloads taking a std::stop_token stop soon after a stop is requested
// and raise CancelledError; what they had begun is removed (an archive's old target stays
// whole; files already moved into place by an extraction are complete).
//
// Progress (with a non-empty progress message) goes to the host's progress bar: 0 to 100 in
// equal shares per entry, each share filled in proportion to the entry's bytes.

#include <cstdint>
#include <optional>
#include <stop_token>
#include <stdexcept>
#include <string>
#include <vector>

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Application {

class Zip {
 public:
  Zip() = delete;

  // Raised by the archive operations; what() says what failed and, where one is concerned,
  // names the entry.
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };
  // The archive would need Zip64 records (an entry or the archive of 4 GiB or more, or more
  // than 65,535 entries) and they were not asked for.
  class Zip64RequiredError : public Error {
   public:
    using Error::Error;
  };
  // An encrypted entry and no password, or the password does not fit.
  class PasswordError : public Error {
   public:
    using Error::Error;
  };
  // An entry would be written outside the target folder.
  class UnsafeEntryError : public Error {
   public:
    using Error::Error;
  };
  // The operation was stopped through its std::stop_token.
  class CancelledError : public Error {
   public:
    using Error::Error;
  };
  // Text given to DecompressZlib that is not standard Base64.
  class InvalidBase64Error : public std::invalid_argument {
   public:
    InvalidBase64Error() : std::invalid_argument("The input is not a valid Base-64 string.") {}
  };

  // Archives the contents of `directoryName`: its files and folders become the top-level
  // entries. An existing `zipFileName` is replaced.
  static void Compress(const std::string& directoryName, const std::string& zipFileName, const std::string& password,
                       const std::string& progressMessage, int progressStartValue, int progressEndValue,
                       bool disableCallEnd, bool useZip64);
  // The same, stopped through `stop`: CancelledError.
  static void Compress(const std::string& directoryName, const std::string& zipFileName, const std::string& password,
                       const std::string& progressMessage, int progressStartValue, int progressEndValue,
                       bool disableCallEnd, bool useZip64, std::stop_token stop);
  // The same, not stopped, with useZip64 false.
  static void Compress(const std::string& directoryName, const std::string& zipFileName, const std::string& password,
                       const std::string& progressMessage, int progressStartValue, int progressEndValue,
                       bool disableCallEnd);
  // The same with disableCallEnd false too (the progress bar is ended when done).
  static void Compress(const std::string& directoryName, const std::string& zipFileName, const std::string& password,
                       const std::string& progressMessage, int progressStartValue, int progressEndValue);
  // The same with the progress 0 to 100.
  static void Compress(const std::string& directoryName, const std::string& zipFileName, const std::string& password,
                       const std::string& progressMessage);
  // Archives one file as a single top-level entry under its bare name.
  static void CompressFile(const std::string& fileName, const std::string& zipFileName, const std::string& password,
                           const std::string& progressMessage, int progressStartValue, int progressEndValue,
                           bool disableCallEnd);
  // The same, stopped through `stop`: CancelledError.
  static void CompressFile(const std::string& fileName, const std::string& zipFileName, const std::string& password,
                           const std::string& progressMessage, int progressStartValue, int progressEndValue,
                           bool disableCallEnd, std::stop_token stop);

  // Extracts every entry into `directoryName` (created when missing), recreating the
  // entries' folders and overwriting existing files.
  static void Decompress(const std::string& zipFileName, const std::string& directoryName, const std::string& password,
                         const std::string& progressMessage, int progressStartValue, int progressEndValue);
  // The same, stopped through `stop`: CancelledError.
  static void Decompress(const std::string& zipFileName, const std::string& directoryName, const std::string& password,
                         const std::string& progressMessage, int progressStartValue, int progressEndValue,
                         std::stop_token stop);
  // The same, not stopped, with the progress 0 to 100.
  static void Decompress(const std::string& zipFileName, const std::string& directoryName, const std::string& password,
                         const std::string& progressMessage);
  // The same with no password and no message (no progress shown).
  static void Decompress(const std::string& zipFileName, const std::string& directoryName);
  // Extracts the first entry only and returns `directoryName` joined with its name; empty
  // when the archive has no entry or anything fails (nothing is raised, except CancelledError
  // from the overload with a stop token, so that a stop is told apart from a failure).
  static std::optional<std::string> DecompressFile(const std::string& zipFileName, const std::string& directoryName,
                                                   const std::string& password, const std::string& progressMessage,
                                                   int progressStartValue, int progressEndValue);
  // The same, stopped through `stop`: CancelledError rather than an empty answer.
  static std::optional<std::string> DecompressFile(const std::string& zipFileName, const std::string& directoryName,
                                                   const std::string& password, const std::string& progressMessage,
                                                   int progressStartValue, int progressEndValue, std::stop_token stop);

  // The whole file as one zlib stream (level 6) in standard Base64. False, with
  // `outputBase64` unchanged, when the file cannot be read.
  static bool CompressZlib(const std::string& inputFileName, std::string& outputBase64);
  // The bytes of a Base64 zlib text. Damaged or cut zlib data gives the bytes decoded before
  // the damage, without an error; text that is not Base64 raises InvalidBase64Error.
  static std::vector<uint8_t> DecompressZlib(const std::string& base64);
  // The same, written to `outputFileName` (created or replaced); false when it cannot be
  // written.
  static bool DecompressZlib(const std::string& base64, const std::string& outputFileName);

  // Looking into an archive without extracting it.
  // One entry as stored in the archive's central directory.
  struct EntryInfo {
    std::string Name;  // decoded as extraction decodes it, folders ending in "/"
    bool Directory = false;
    bool Encrypted = false;
    uint64_t Size = 0;
    uint64_t CompressedSize = 0;
    uint32_t Crc32 = 0;
  };
  // An entry whose data could not be read back: a wrong or missing password, damaged data, a
  // size or CRC-32 that does not fit.
  struct EntryFailure {
    std::string Name;
    std::string Reason;
  };
  // The entries in archive order. Raises Error when the file is not a readable archive.
  static std::vector<EntryInfo> ListEntries(const std::string& zipFileName);
  // Reads every entry's data and checks its size and CRC-32, writing nothing; the entries
  // that fail, in archive order (empty when all are sound). Progress as Decompress. Raises
  // Error when the file is not a readable archive.
  static std::vector<EntryFailure> TestEntries(const std::string& zipFileName, const std::string& password,
                                               const std::string& progressMessage);
};

}  // namespace Halvex::Application

#include "halvex/Win32MacrosRestore.h"
