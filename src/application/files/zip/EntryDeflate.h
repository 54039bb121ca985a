#pragma once
// The data of the files going into an archive, read in blocks and deflated (raw deflate,
// level 6). Small files are deflated whole, several at a time; a large file is read in
// segments whose 1 MiB chunks are deflated side by side and joined into one deflate stream.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "application/files/zip/ArchiveSources.h"

namespace Halvex::Application::Detail {

constexpr size_t DeflateBlockSize = size_t{1} << 20;
// Files up to this size are deflated whole in memory.
constexpr uint64_t SmallFileLimit = uint64_t{4} << 20;

struct DeflatedFile {
  uint32_t crc = 0;
  uint64_t size = 0;
  std::string data;
  // The bytes read after each block, for the progress of the entry.
  std::vector<uint64_t> blocks;
};

// Reads and deflates a small file.
DeflatedFile DeflateSmallFile(const SourceEntry& entry);

// Reads and deflates a file of any size: `piece` receives the deflate data in order,
// `blockRead` the bytes read so far after each block. Returns the CRC-32 and size read.
struct StreamTotals {
  uint32_t crc;
  uint64_t size;
};
StreamTotals DeflateLargeFile(const SourceEntry& entry, const std::function<void(std::string& deflated)>& piece,
                              const std::function<void(uint64_t bytesRead)>& blockRead);

}  // namespace Halvex::Application::Detail
