#pragma once
// A mutator that edits XML as a tree, where byte flips rarely reach the readers' deeper
// checks: elements duplicated, removed, nested in themselves or copied elsewhere; attribute
// values and texts swapped for numbers at and beyond their types' ranges; the declared
// encoding changed or the file re-encoded. Input that does not parse is left to libFuzzer's
// own byte mutations.

#include <cstddef>
#include <cstdint>

namespace Halvex::Fuzzing {

size_t MutateXml(uint8_t* data, size_t size, size_t maxSize, unsigned int seed);

}  // namespace Halvex::Fuzzing
