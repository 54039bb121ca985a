// Zip::DecompressZlib on damaged input. The first byte picks the form: even, the rest is
// the Base64 text as given (damaged Base64); odd, the rest is a zlib stream, sent as valid
// Base64 and decoded independently with zlib, which must give the same bytes (the prefix
// before any damage), also through the file-writing overload.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/FileSystem.h"

using namespace Halvex;

namespace {

std::string Base64(const uint8_t* data, size_t size) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < size; i += 3) {
    const uint32_t a = data[i], b = i + 1 < size ? data[i + 1] : 0, c = i + 2 < size ? data[i + 2] : 0;
    const uint32_t triple = a << 16 | b << 8 | c;
    text += alphabet[triple >> 18 & 63];
    text += alphabet[triple >> 12 & 63];
    text += i + 1 < size ? alphabet[triple >> 6 & 63] : '=';
    text += i + 2 < size ? alphabet[triple & 63] : '=';
  }
  return text;
}

// Everything zlib decodes before the end of the stream or the first damage.
std::vector<uint8_t> InflatePrefix(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return out;
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = static_cast<uInt>(size);
  uint8_t buffer[16384];
  for (;;) {
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    const int result = inflate(&stream, Z_NO_FLUSH);
    out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
    if (result != Z_OK || (stream.avail_out != 0 && stream.avail_in == 0)) break;
  }
  inflateEnd(&stream);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if ((data[0] & 1) == 0) {
    try {
      Application::Zip::DecompressZlib(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    } catch (const Application::Zip::InvalidBase64Error&) {
    }
    return 0;
  }
  const std::string text = Base64(data + 1, size - 1);
  const std::vector<uint8_t> bytes = Application::Zip::DecompressZlib(text);
  Fuzzing::Check(bytes == InflatePrefix(data + 1, size - 1), "the bytes differ from zlib's own");
  const std::string file = Fuzzing::ScratchFolder() + "zlib.out";
  Fuzzing::Check(Application::Zip::DecompressZlib(text, file), "the bytes could not be written");
  Fuzzing::Check(OS::ReadFileContents(file) == std::string(bytes.begin(), bytes.end()), "the file differs");
  return 0;
}
