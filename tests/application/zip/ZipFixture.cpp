#include "application/zip/ZipFixture.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "halvex/os/FileSystem.h"

namespace Halvex::Application::ZipTesting {

namespace fs = std::filesystem;

Tree ReadTree(const std::string& folder) {
  Tree tree;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    const std::string relative = fs::relative(it->path(), folder).generic_string();
    if (it->is_directory())
      tree[relative + "/"] = "";
    else
      tree[relative] = Halvex::Testing::ReadFile(it->path().string());
  }
  return tree;
}

void WriteTree(const std::string& folder, const Tree& tree) {
  for (const auto& [name, contents] : tree) {
    const fs::path path = fs::path(folder) / name;
    if (name.back() == '/') {
      fs::create_directories(path);
    } else {
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << contents;
    }
  }
}

std::string NoiseBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

const Tree& SmallTree() {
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
  for (const auto& item : fs::recursive_directory_iterator(folder))
    if (OS::IsTemporaryName(item.path().filename().string())) ++count;
  return count;
}

}  // namespace Halvex::Application::ZipTesting
