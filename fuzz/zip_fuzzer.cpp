// ZIP extraction of any archive, whole (Decompress) and first entry only (DecompressFile),
// into a scratch folder. After every input nothing may exist outside the target folders but
// the archive itself, and nothing inside them may be a link.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzScratch.h"
#include "ZipMutator.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/Utf8Path.h"

using namespace Halvex;
namespace fs = std::filesystem;

namespace {

// Compares path elements as text, without touching the disk. Against "/r/out", "/r/out/a" gives
// "a" and passes, while "/r/out2/a" gives "../out2/a" and fails; the folder itself gives "." and
// passes.
bool IsUnder(const fs::path& path, const fs::path& folder) {
  const auto relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

void CheckNothingOutside(const std::string& root, const std::string& archive, const std::string& out,
                         const std::string& outFirst) {
  std::error_code error;
  // The walk does not follow directory links, so a link turns up as an entry of its own. An error
  // turns the iterator into the end one, so a walk cut short is caught only by the check after the
  // loop.
  for (auto it = fs::recursive_directory_iterator(root, error); it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const fs::path path = it->path();
    if (path == archive || path == fs::path(root) / "jail" || path == fs::path(root) / "jail" / "parent") continue;
    const bool inside = path == fs::path(out).parent_path() || path == fs::path(outFirst).parent_path() ||
                        IsUnder(path, out) || IsUnder(path, outFirst);
    Fuzzing::Check(inside, "extraction wrote outside the target folder");
    Fuzzing::Check(!it->is_symlink(error), "extraction made a link");
    Fuzzing::Check(!OS::IsTemporaryName(OS::Utf8FromPath(path.filename())), "extraction left a temporary file");
  }
  Fuzzing::Check(!error, "the scratch folder could not be walked");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string root = Fuzzing::ScratchFolder() + "zip";
  const std::string archive = root + "/in.zip";
  // The two levels above the targets keep a climbing entry in the walked tree: "../../../x" from
  // here lands in root.
  const std::string out = root + "/jail/parent/out/";
  const std::string outFirst = root + "/jail/parent/first/";
  Fuzzing::EmptyFolder(root);
  Fuzzing::WriteBytes(archive, std::string_view(reinterpret_cast<const char*>(data), size));

  // Every failure is a Zip::Error: anything else escapes and is reported.
  try {
    Application::Zip::Decompress(archive, out, "pw", "");
  } catch (const Application::Zip::Error&) {
  }
  // Outside the try block, so any exception from this call ends the run as a finding.
  const auto first = Application::Zip::DecompressFile(archive, outFirst, "pw", "", 0, 100);
  if (first) Fuzzing::Check(IsUnder(*first, outFirst), "DecompressFile names a file outside its folder");
  // Also reached after a failed Decompress, so partial output is checked. The trailing slash is
  // cut because parent_path() of "parent/out/" is "parent/out", not "parent".
  CheckNothingOutside(root, archive, out.substr(0, out.size() - 1), outFirst.substr(0, outFirst.size() - 1));
  return 0;
}

// libFuzzer calls this instead of its built-in mutations; data is changed in place and the new
// length, at most maxSize, is returned.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  return Fuzzing::MutateZip(data, size, maxSize, seed);
}
