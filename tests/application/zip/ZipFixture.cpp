/*
 * Moves folder trees between memory and disk so that tests can compare them as plain maps.
 * WriteTree creates what a Tree describes and ReadTree builds the same form from disk, so a source
 * and its extracted copy match when the maps are equal.
 */
#include "application/zip/ZipFixture.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "halvex/os/FileSystem.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::ZipTesting {

namespace fs = std::filesystem;

// Names are UTF-8 here as in the library (a plain string would be the ANSI code page on Windows).
using OS::PathFromUtf8;

Tree ReadTree(const std::string& folder) {
  Tree tree;
  for (auto it = fs::recursive_directory_iterator(PathFromUtf8(folder)); it != fs::recursive_directory_iterator(); ++it) {
    // Taken relative to the folder and with "/" on each platform, so the keys match those of a
    // literal Tree.
    const std::string relative = OS::GenericUtf8FromPath(fs::relative(it->path(), PathFromUtf8(folder)));
    if (it->is_directory())
      tree[relative + "/"] = "";
    else
      tree[relative] = Halvex::Testing::ReadFile(OS::Utf8FromPath(it->path()));
  }
  return tree;
}

void WriteTree(const std::string& folder, const Tree& tree) {
  for (const auto& [name, contents] : tree) {
    const fs::path path = PathFromUtf8(folder) / PathFromUtf8(name);
    // Names must not be empty, as back() needs a last character.
    if (name.back() == '/') {
      fs::create_directories(path);
    } else {
      // A file may come without entries for its parent folders.
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << contents;
    }
  }
}

std::string NoiseBytes(size_t size, unsigned seed) {
  // The standard fixes this generator's output, so a seed gives the same bytes on each platform.
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

const Tree& SmallTree() {
  // Built on the first call and shared afterwards; a test that adds entries works on a copy.
  static const Tree tree = {
      {"a.txt", "alpha\n"},
      {"日本語のファイル.txt", "中身は日本語です\n"},
      {"sub/", ""},
      {"sub/深い/", ""},
      {"sub/深い/b.bin", NoiseBytes(3000, 1)},
      {"sub/empty/", ""},
      {"zero.dat", ""},
  };
  return tree;
}

std::string ZipTest::MakeSource(const Tree& tree, const std::string& name) {
  const std::string folder = dir.Folder(name);
  WriteTree(folder, tree);
  return folder;
}

int ZipTest::LeftoverTemporaries(const std::string& folder) {
  int count = 0;
  // Subfolders are searched too, and a missing folder throws instead of counting as zero.
  for (const auto& item : fs::recursive_directory_iterator(PathFromUtf8(folder)))
    if (OS::IsTemporaryName(OS::Utf8FromPath(item.path().filename()))) ++count;
  return count;
}

}  // namespace Halvex::Application::ZipTesting
