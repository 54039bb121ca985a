#pragma once
// Web addresses and other short texts the program's update and support functions use, kept
// in a small text file "InternetInfos.txt": one "key=value" per line (UTF-8), blank lines
// and lines beginning with "#" ignored; the first "=" separates key and value.

#include <map>
#include <optional>
#include <string>

namespace Halvex::Tools {

class InternetInfos {
 public:
  // Reads the file when it exists; otherwise the object starts empty.
  explicit InternetInfos(const std::string& path);

  // The file's path as given to the constructor.
  const std::string& Path() const { return path_; }
  // Whether the file has been read once (by the constructor or Reload).
  bool IsLoaded() const { return loaded_; }
  // Reads the file again; false, changing nothing, when it cannot be read.
  bool Reload();
  // Writes every entry to the file, atomically; false when it could not be written.
  bool Save() const;
  // The same, with the reason on failure (the OS's message, naming the path) in error;
  // error is cleared on success.
  bool Save(std::string& error) const;

  // The value of the key (compared exactly, blanks around it trimmed when read), or empty
  // when the file has no such key.
  std::optional<std::string> Item(const std::string& key) const;
  // A key with "=", a line break or surrounding blanks is rejected (returns false).
  bool SetItem(const std::string& key, const std::string& value);
  // Every entry by key in ascending order; for a key repeated in the file, its last value.
  const std::map<std::string, std::string>& Items() const { return items_; }

 private:
  std::string path_;
  bool loaded_ = false;
  std::map<std::string, std::string> items_;
};

}  // namespace Halvex::Tools
