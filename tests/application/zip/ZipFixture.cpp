#include "application/zip/ZipFixture.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "halvex/os/FileSystem.h"

namespace Halvex::Application::ZipTesting {

namespace fs = std::filesystem;

namespace {
// Names are UTF-8 here as in the library (a plain string would be the ANSI code page on Windows).
fs::path Utf8Path(const std::string& text) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}
std::string Utf8Text(const std::u8string& text) { return std::string(reinterpret_cast<const char*>(text.data()), text.size()); }
}  // namespace

Tree ReadTree(const std::string& folder) {
  Tree tree;
  for (auto it = fs::recursive_directory_iterator(Utf8Path(folder)); it != fs::recursive_directory_iterator(); ++it) {
    const std::string relative = Utf8Text(fs::relative(it->path(), Utf8Path(folder)).generic_u8string());
    if (it->is_directory())
      tree[relative + "/"] = "";
    else
      tree[relative] = Halvex::Testing::ReadFile(Utf8Text(it->path().u8string()));
  }
  return tree;
}

void WriteTree(const std::string& folder, const Tree& tree) {
  for (const auto& [name, contents] : tree) {
    const fs::path path = Utf8Path(folder) / Utf8Path(name);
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
  for (const auto& item : fs::recursive_directory_iterator(Utf8Path(folder)))
    if (OS::IsTemporaryName(Utf8Text(item.path().filename().u8string()))) ++count;
  return count;
}

}  // namespace Halvex::Application::ZipTesting
