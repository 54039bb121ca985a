#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Halvex::Testing {
namespace {

// Paths are UTF-8, as in the library; a path made from a plain string would take the ANSI
// code page on Windows.
fs::path Utf8Path(const std::string& text) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}
std::string Utf8Text(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

}  // namespace

TempDir::TempDir() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("halvex-test-" + std::to_string(random()));
    std::error_code ec;
    if (fs::create_directory(candidate, ec)) {
      path_ = Utf8Text(candidate) + "/";
      return;
    }
  }
  throw std::runtime_error("cannot create a test folder");
}

TempDir::~TempDir() {
  std::error_code ec;
  // Read-only entries made by a test must not block the clean-up.
  for (auto it = fs::recursive_directory_iterator(Utf8Path(path_), ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(Utf8Path(path_), ec);
}

std::string TempDir::File(const std::string& relative) const {
  fs::path full = Utf8Path(path_) / Utf8Path(relative);
  fs::create_directories(full.parent_path());
  return Utf8Text(full);
}

std::string TempDir::Write(const std::string& relative, const std::string& contents) const {
  std::string full = File(relative);
  std::ofstream out(Utf8Path(full), std::ios::binary);
  out << contents;
  return full;
}

std::string TempDir::Folder(const std::string& relative) const {
  fs::path full = Utf8Path(path_) / Utf8Path(relative);
  fs::create_directories(full);
  std::string text = Utf8Text(full);
  if (text.back() != '/') text += '/';
  return text;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(Utf8Path(path), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool FileExists(const std::string& path) { return fs::exists(Utf8Path(path)); }

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Utf8Path(folder), ec))
    names.push_back(Utf8Text(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace Halvex::Testing
