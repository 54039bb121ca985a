// Runs one archive or zlib operation of the library on the given paths, so a script can time
// the whole process next to zip, unzip and Python's zlib.
//   zip_driver compress <folder> <archive>
//   zip_driver decompress <archive> <folder>
//   zip_driver zlib <file> <output>     (CompressZlib, then DecompressZlib of its text)

#include <cstdio>
#include <exception>
#include <string>

#include "halvex/application/files/Zip.h"

int main(int argc, char** argv) {
  using Halvex::Application::Zip;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s compress|decompress|zlib <from> <to>\n", argv[0]);
    return 2;
  }
  const std::string operation = argv[1];
  try {
    if (operation == "compress") {
      Zip::Compress(argv[2], argv[3], "", "");
    } else if (operation == "decompress") {
      Zip::Decompress(argv[2], argv[3]);
    } else if (operation == "zlib") {
      std::string text;
      if (!Zip::CompressZlib(argv[2], text) || !Zip::DecompressZlib(text, argv[3])) {
        std::fprintf(stderr, "zlib round trip failed\n");
        return 1;
      }
    } else {
      std::fprintf(stderr, "unknown operation %s\n", argv[1]);
      return 2;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
