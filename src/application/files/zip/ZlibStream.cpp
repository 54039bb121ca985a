#include "application/files/zip/ZlibStream.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "application/files/zip/ParallelWork.h"

namespace Halvex::Application::Detail {
namespace {

constexpr int Level = 6;
constexpr size_t ChunkSize = size_t{1} << 20;
constexpr size_t Window = size_t{1} << 15;
// zlib counts in 32-bit units; larger buffers are fed in pieces.
constexpr size_t MaxPiece = size_t{1} << 30;

class Deflater {
 public:
  explicit Deflater(int windowBits) {
    if (deflateInit2(&stream_, Level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  z_stream& operator*() { return stream_; }

 private:
  z_stream stream_{};
};

// Deflates `data` into `out`, ending with `flush` (Z_FINISH or Z_SYNC_FLUSH).
void DeflateInto(z_stream& stream, std::string_view data, int flush, std::string& out) {
  size_t offered = 0;
  for (;;) {
    if (stream.avail_in == 0 && offered < data.size()) {
      const size_t piece = std::min(MaxPiece, data.size() - offered);
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + offered));
      stream.avail_in = static_cast<uInt>(piece);
      offered += piece;
    }
    const bool last = offered == data.size();
    if (out.size() - stream.total_out < 65536) out.resize(std::max<size_t>(out.size() * 2, stream.total_out + 65536));
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
    stream.avail_out = static_cast<uInt>(std::min(MaxPiece, out.size() - stream.total_out));
    const int result = deflate(&stream, last ? flush : Z_NO_FLUSH);
    if (result == Z_STREAM_END) break;
    if (result != Z_OK && result != Z_BUF_ERROR) throw std::runtime_error("deflate failed");
    if (last && flush != Z_FINISH && stream.avail_in == 0 && stream.avail_out != 0) break;
  }
  out.resize(stream.total_out);
}

std::string DeflateSingle(std::string_view data) {
  Deflater deflater(MAX_WBITS);
  std::string out;
  out.resize(deflateBound(&*deflater, static_cast<uLong>(std::min(data.size(), MaxPiece))) + 64);
  DeflateInto(*deflater, data, Z_FINISH, out);
  return out;
}

}  // namespace

std::string DeflateZlibStream(std::string_view data) {
  const size_t chunks = (data.size() + ChunkSize - 1) / ChunkSize;
  if (chunks < 2) return DeflateSingle(data);

  std::vector<std::string> parts(chunks);
  std::vector<uLong> adlers(chunks);
  ForEachInParallel(chunks, CompressionThreads(), [&](size_t i) {
    const size_t begin = i * ChunkSize;
    const std::string_view chunk = data.substr(begin, ChunkSize);
    Deflater deflater(-MAX_WBITS);
    // Priming with the preceding window lets matches reach back across the chunk border, so
    // the result is about as small as one continuous deflate.
    if (i > 0) {
      const size_t from = begin - std::min(begin, Window);
      deflateSetDictionary(&*deflater, reinterpret_cast<const Bytef*>(data.data() + from),
                           static_cast<uInt>(begin - from));
    }
    parts[i].resize(deflateBound(&*deflater, static_cast<uLong>(chunk.size())) + 64);
    // Every chunk but the last ends on a byte boundary without the final-block bit, so the
    // chunks join into one deflate stream.
    DeflateInto(*deflater, chunk, i + 1 == chunks ? Z_FINISH : Z_SYNC_FLUSH, parts[i]);
    adlers[i] = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(chunk.data()),
                        static_cast<uInt>(chunk.size()));
  });

  size_t total = 2 + 4;
  for (const auto& part : parts) total += part.size();
  std::string out;
  out.reserve(total);
  out += static_cast<char>(0x78);  // deflate, 32 KiB window
  out += static_cast<char>(0x9C);  // default level, no dictionary; header checksum
  uLong adler = adlers[0];
  for (size_t i = 0; i < chunks; ++i) {
    out += parts[i];
    if (i > 0)
      adler = adler32_combine(adler, adlers[i], static_cast<z_off_t>(std::min(ChunkSize, data.size() - i * ChunkSize)));
    std::string().swap(parts[i]);
  }
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((adler >> shift) & 0xFF);
  return out;
}

std::vector<uint8_t> InflateZlibPrefix(const uint8_t* data, size_t size) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
  // Room is reserved, not filled: only the pages the output reaches are ever touched.
  std::vector<uint8_t> out;
  out.reserve(std::max<size_t>(size * 4, 65536));
  std::vector<uint8_t> piece(size_t{1} << 18);
  size_t offered = 0;
  for (;;) {
    if (stream.avail_in == 0 && offered < size) {
      const size_t length = std::min(MaxPiece, size - offered);
      stream.next_in = const_cast<Bytef*>(data + offered);
      stream.avail_in = static_cast<uInt>(length);
      offered += length;
    }
    stream.next_out = piece.data();
    stream.avail_out = static_cast<uInt>(piece.size());
    const int result = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = piece.size() - stream.avail_out;
    out.insert(out.end(), piece.data(), piece.data() + produced);
    if (result == Z_STREAM_END) break;
    // Bad header, bad deflate data, wrong checksum or nothing more to read: keep what came.
    if (result != Z_OK && !(result == Z_BUF_ERROR && stream.avail_out == 0)) break;
    if (result == Z_OK && stream.avail_in == 0 && offered == size && stream.avail_out != 0) break;
  }
  inflateEnd(&stream);
  return out;
}

}  // namespace Halvex::Application::Detail
