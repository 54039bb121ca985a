#pragma once
// A scratch folder with a small tree to archive and helpers to compare trees.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/TempDir.h"

namespace Halvex::Application::ZipTesting {

// Relative path ("/" between parts, folders ending in "/") to contents ("" for folders).
using Tree = std::map<std::string, std::string>;

// The files and folders below `folder`, links and all.
Tree ReadTree(const std::string& folder);
void WriteTree(const std::string& folder, const Tree& tree);
// Bytes that deflate does not shrink much, the same for the same seed.
std::string NoiseBytes(size_t size, unsigned seed);

// Names that leave the ASCII range, a nested empty folder, an empty file, binary data.
const Tree& SmallTree();

class ZipTest : public ::testing::Test {
 protected:
  Halvex::Testing::TempDir dir;
  // A folder below `dir` holding `tree`.
  std::string MakeSource(const Tree& tree, const std::string& name = "source");
  // Files in a folder whose names have the temporary form of an unfinished write.
  static int LeftoverTemporaries(const std::string& folder);
};

}  // namespace Halvex::Application::ZipTesting
