/*
 * Scans the buffer for the signatures in Records, picks one hit at random and overwrites either
 * one of its numeric fields or the start of its entry name, so the archive keeps its length. One
 * call in three, and those that find no record or whose target would run past the end, go to
 * LLVMFuzzerMutate instead.
 */
#include "ZipMutator.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace Halvex::Fuzzing {

namespace {

// The offset counts from the first byte of the record's signature; the width is in bytes.
struct Field {
  uint8_t offset;
  uint8_t width;
};
struct Record {
  uint32_t signature;
  std::vector<Field> fields;
  uint8_t nameLengthAt;  // 0 when the record has no name
  uint8_t nameAt;
};

const Record Records[] = {
    {0x04034b50, {{4, 2}, {6, 2}, {8, 2}, {14, 4}, {18, 4}, {22, 4}, {26, 2}, {28, 2}}, 26, 30},
    {0x02014b50, {{4, 2}, {8, 2}, {10, 2}, {16, 4}, {20, 4}, {24, 4}, {28, 2}, {30, 2}, {32, 2}, {38, 4}, {42, 4}},
     28, 46},
    {0x06054b50, {{8, 2}, {10, 2}, {12, 4}, {16, 4}, {20, 2}}, 0, 0},
    {0x06064b50, {{4, 8}, {24, 8}, {32, 8}, {40, 8}, {48, 8}}, 0, 0},
    {0x07064b50, {{8, 8}, {16, 4}}, 0, 0},
    {0x08074b50, {{4, 4}, {8, 4}, {12, 4}}, 0, 0},
};

const uint64_t Values[] = {0,          1,          2,          8,          0x63,       0x7F,       0xFF,
                           0x100,      0x7FFF,     0xFFFF,     0x10000,    0x7FFFFFFF, 0x80000000, 0xFFFFFFFE,
                           0xFFFFFFFF, 0xA1FF0000, 0x41ED0000, 0x81A40000, 0x800,      0x1,        0x9,
                           0xFFFFFFFFFFFFFFFF, 0x8000000000000000, 0x100000000};

const char* const Names[] = {"../", "..\\", "/", "\\", "C:", "a/../../", "./../", "\\\\?\\", "\xE3\x80", "//"};

// Little-endian. The cast keeps a top byte of 128 or more from being shifted into the sign bit of
// an int.
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// Only the low bytes are kept: 0x100000000 in a 4-byte field is written as 0.
void Write(uint8_t* p, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

size_t MutateZip(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  std::minstd_rand rng(seed);
  if (rng() % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  struct Found {
    size_t at;
    const Record* record;
  };
  std::vector<Found> found;
  // Written as i + 4 <= size because size - 4 would wrap for inputs shorter than four bytes. A
  // signature that happens to occur inside entry data counts as a hit too.
  for (size_t i = 0; i + 4 <= size; ++i)
    for (const Record& r : Records)
      if (Read32(data + i) == r.signature) found.push_back({i, &r});
  if (found.empty()) return LLVMFuzzerMutate(data, size, maxSize);
  const Found& f = found[rng() % found.size()];
  if (f.record->nameAt != 0 && rng() % 3 == 0) {
    // A name prefix overwritten in place: the lengths and offsets stay right.
    if (f.at + f.record->nameAt > size) return LLVMFuzzerMutate(data, size, maxSize);
    // The check above covers these two bytes as well, since the length lies before the name in
    // both records that have one.
    const uint8_t* lengthField = data + f.at + f.record->nameLengthAt;
    const size_t length = static_cast<size_t>(lengthField[0] | lengthField[1] << 8);
    const char* prefix = Names[rng() % std::size(Names)];
    // Clipped to the entry's own name and to the buffer: for a name of length 2, "../" writes only
    // "..".
    const size_t n = std::min({std::strlen(prefix), length, size - f.at - f.record->nameAt});
    std::memcpy(data + f.at + f.record->nameAt, prefix, n);
    return size;
  }
  const Field& field = f.record->fields[rng() % f.record->fields.size()];
  if (f.at + field.offset + field.width > size) return LLVMFuzzerMutate(data, size, maxSize);
  uint64_t value = Values[rng() % std::size(Values)];
  // Gives size - 2 to size + 2. It cannot wrap below zero, as a found record means at least four
  // bytes.
  if (rng() % 4 == 0) value = size + (rng() % 5) - 2;  // near the archive's own length
  Write(data + f.at + field.offset, value, field.width);
  return size;
}

}  // namespace Halvex::Fuzzing
