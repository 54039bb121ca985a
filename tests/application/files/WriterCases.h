#pragma once
// Every writer of the library, as a table for the tests that check they all write a file the
// same way (the link, the mode or attributes of the file they replace, a new file's mode).

#include <functional>
#include <string>
#include <vector>

namespace Halvex::Testing {

struct Writer {
  const char* name;
  // Writes `path` anew; `source` is a file and `folder` a folder the writer may read from.
  std::function<void(const std::string& path, const std::string& source, const std::string& folder)> write;
};

const std::vector<Writer>& Writers();

}  // namespace Halvex::Testing
