// Zip::CompressZlib and Zip::DecompressZlib: a whole file as zlib-compressed Base64 text.

#include "halvex/application/files/Zip.h"

#include <exception>

#include "application/files/zip/Base64.h"
#include "application/files/zip/ZlibStream.h"
#include "halvex/os/FileSystem.h"

namespace Halvex::Application {

// The output is assigned only after reading, deflating and encoding have succeeded, so a failure
// leaves it as it was.
bool Zip::CompressZlib(const std::string& inputFileName, std::string& outputBase64) {
  try {
    const std::string contents = OS::ReadFileContents(inputFileName);
    outputBase64 = Detail::EncodeBase64(Detail::DeflateZlibStream(contents));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Only undecodable Base64 throws; damaged zlib data yields the bytes decoded before the damage,
// possibly none.
std::vector<uint8_t> Zip::DecompressZlib(const std::string& base64) {
  const std::optional<std::vector<uint8_t>> stream = Detail::DecodeBase64(base64);
  if (!stream) throw InvalidBase64Error();
  return Detail::InflateZlibPrefix(stream->data(), stream->size());
}

// Decoding stays outside the try block: invalid Base64 reaches the caller as InvalidBase64Error,
// while a failed write returns false. A shortened result is written like a complete one.
bool Zip::DecompressZlib(const std::string& base64, const std::string& outputFileName) {
  const std::vector<uint8_t> bytes = DecompressZlib(base64);
  try {
    OS::ReplaceFileContents(outputFileName,
                            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Halvex::Application
