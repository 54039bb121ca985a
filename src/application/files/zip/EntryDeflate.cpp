#include "application/files/zip/EntryDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "application/files/zip/ParallelWork.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Detail {
namespace {

constexpr int Level = 6;
constexpr size_t Window = size_t{1} << 15;

// Raw deflate states kept for reuse and reset between uses: setting one up costs more than
// deflating a small file. They are pooled rather than kept per thread, so none has to be freed
// as a thread ends (MinGW runs thread_local destructors after the thread's storage is freed).
class DeflaterPool {
 public:
  ~DeflaterPool() {
    for (z_stream* stream : free_) {
      deflateEnd(stream);
      delete stream;
    }
  }

  z_stream* Take() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!free_.empty()) {
        z_stream* stream = free_.back();
        free_.pop_back();
        deflateReset(stream);
        return stream;
      }
    }
    auto stream = std::make_unique<z_stream>();
    if (deflateInit2(stream.get(), Level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw std::bad_alloc();
    return stream.release();
  }

  void Give(z_stream* stream) {
    std::lock_guard<std::mutex> lock(mutex_);
    try {
      free_.push_back(stream);
    } catch (const std::bad_alloc&) {
      deflateEnd(stream);
      delete stream;
    }
  }

 private:
  std::mutex mutex_;
  std::vector<z_stream*> free_;
};

DeflaterPool& Deflaters() {
  static DeflaterPool pool;
  return pool;
}

// A deflate state from the pool for one use, given back at the end of the scope.
class PooledDeflater {
 public:
  PooledDeflater() : stream_(Deflaters().Take()) {}
  ~PooledDeflater() { Deflaters().Give(stream_); }
  PooledDeflater(const PooledDeflater&) = delete;
  PooledDeflater& operator=(const PooledDeflater&) = delete;
  z_stream& operator*() const { return *stream_; }

 private:
  z_stream* stream_;
};

std::ifstream OpenSource(const SourceEntry& entry) {
  std::ifstream in(entry.path, std::ios::binary);
  if (!in) throw Zip::Error("Cannot read the file '" + OS::Utf8FromPath(entry.path) + "'");
  return in;
}

// Reads up to `size` bytes; fewer only at the end of the file.
size_t ReadBlock(std::ifstream& in, const SourceEntry& entry, char* buffer, size_t size) {
  in.read(buffer, static_cast<std::streamsize>(size));
  if (in.bad()) throw Zip::Error("Cannot read the file '" + OS::Utf8FromPath(entry.path) + "'");
  return static_cast<size_t>(in.gcount());
}

// Deflates `data` with the given flush, appending to `out`.
void Deflate(z_stream& stream, const char* data, size_t size, int flush, std::string& out) {
  size_t used = out.size();
  out.resize(used + deflateBound(&stream, static_cast<uLong>(size)) + 16);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
  stream.avail_in = static_cast<uInt>(size);
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
    stream.avail_out = static_cast<uInt>(out.size() - used);
    const int result = deflate(&stream, flush);
    used = out.size() - stream.avail_out;
    if (result == Z_STREAM_END) break;
    if (result != Z_OK && result != Z_BUF_ERROR) throw Zip::Error("Cannot compress: zlib deflate failed (" + std::to_string(result) + ")");
    if (flush != Z_FINISH && stream.avail_in == 0 && stream.avail_out != 0) break;
    out.resize(out.size() + 65536);
  }
  out.resize(used);
}

}  // namespace

DeflatedFile DeflateSmallFile(const SourceEntry& entry) {
  std::ifstream in = OpenSource(entry);
  DeflatedFile result;
  std::string data(static_cast<size_t>(std::min<uint64_t>(entry.size, SmallFileLimit)), '\0');
  // Read up to the size the folder listing gave, in blocks; a file that changed meanwhile
  // is taken as far as it goes.
  while (result.size < data.size()) {
    const size_t got = ReadBlock(in, entry, data.data() + result.size,
                                 std::min(DeflateBlockSize, data.size() - static_cast<size_t>(result.size)));
    if (got == 0) break;
    result.size += got;
    result.blocks.push_back(result.size);
  }
  data.resize(static_cast<size_t>(result.size));
  result.crc = static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.data()),
                                           static_cast<uInt>(data.size())));
  const PooledDeflater deflater;
  Deflate(*deflater, data.data(), data.size(), Z_FINISH, result.data);
  return result;
}

StreamTotals DeflateLargeFile(const SourceEntry& entry, const std::function<void(std::string& deflated)>& piece,
                              const std::function<void(uint64_t bytesRead)>& blockRead) {
  std::ifstream in = OpenSource(entry);
  const size_t threads = CompressionThreads();
  // The segment follows the window it continues from, so every chunk can be primed.
  std::string buffer(Window + threads * DeflateBlockSize, '\0');
  size_t windowLength = 0;
  uLong crc = crc32(0, nullptr, 0);
  uint64_t total = 0;
  std::vector<std::string> outputs(threads);
  std::vector<uLong> crcs(threads);
  std::vector<size_t> lengths(threads);
  for (;;) {
    size_t chunks = 0;
    size_t read = 0;
    while (chunks < threads) {
      const size_t got = ReadBlock(in, entry, buffer.data() + Window + read, DeflateBlockSize);
      if (got == 0) break;
      lengths[chunks++] = got;
      read += got;
      if (got < DeflateBlockSize) break;
    }
    if (chunks == 0) break;
    ForEachInParallel(chunks, threads, [&](size_t c) {
      const char* begin = buffer.data() + Window + c * DeflateBlockSize;
      const PooledDeflater deflater;
      z_stream& stream = *deflater;
      // Matches may reach back into the 32 KiB before the chunk, as in one continuous deflate.
      const size_t before = c > 0 ? Window : windowLength;
      if (before > 0)
        deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(begin - before), static_cast<uInt>(before));
      outputs[c].clear();
      // Each chunk ends byte-aligned without the final-block bit, so the chunks join.
      Deflate(stream, begin, lengths[c], Z_SYNC_FLUSH, outputs[c]);
      crcs[c] = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(begin), static_cast<uInt>(lengths[c]));
    });
    for (size_t c = 0; c < chunks; ++c) {
      crc = crc32_combine(crc, crcs[c], static_cast<z_off_t>(lengths[c]));
      total += lengths[c];
      piece(outputs[c]);
      blockRead(total);
    }
    // Keep the last 32 KiB read as the window of the next segment.
    const size_t keep = std::min(Window, windowLength + read);
    std::copy(buffer.data() + Window + read - keep, buffer.data() + Window + read, buffer.data() + Window - keep);
    windowLength = keep;
    if (lengths[chunks - 1] < DeflateBlockSize) break;
  }
  // An empty final block (fixed codes) closes the stream.
  std::string last("\x03\x00", 2);
  piece(last);
  return {static_cast<uint32_t>(crc), total};
}

}  // namespace Halvex::Application::Detail
