#pragma once
// A mutator for ZIP archives: the numbers of the local, central and end records (sizes,
// offsets, counts, methods, flags, the Zip64 fields, the file modes that make links) set to
// the values where readers go wrong, and entry names turned into paths that climb out, in
// place. Anything else is left to libFuzzer's own byte mutations.

#include <cstddef>
#include <cstdint>

namespace Halvex::Fuzzing {

size_t MutateZip(uint8_t* data, size_t size, size_t maxSize, unsigned int seed);

}  // namespace Halvex::Fuzzing
