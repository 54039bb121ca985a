#pragma once
// What the fuzz targets share: a scratch folder of their own for the process, small file
// helpers, and a check that aborts (so libFuzzer keeps the input) with a message.

#include <cstdint>
#include <string>
#include <string_view>

namespace Halvex::Fuzzing {

// A fresh folder for this process, ending in "/"; removed at exit.
const std::string& ScratchFolder();
// Writes bytes to a file (parents created), replacing it.
void WriteBytes(const std::string& path, std::string_view bytes);
// Empties a folder, creating it when missing; aborts (Check) when something in it stays.
void EmptyFolder(const std::string& folder);

// Prints the message and aborts when the condition does not hold.
void Check(bool condition, const char* what);

}  // namespace Halvex::Fuzzing
