#pragma once
// The errors with fixed texts that the file operations raise. what() is the text exactly.

#include <stdexcept>
#include <string>

namespace Halvex::Application {

// A directory an operation needs does not exist.
class DirectoryNotFoundError : public std::runtime_error {
 public:
  // what() returns message unchanged.
  explicit DirectoryNotFoundError(const std::string& message) : std::runtime_error(message) {}
};

// An input or output operation gave a wrong result.
class IOError : public std::runtime_error {
 public:
  // what() returns message unchanged.
  explicit IOError(const std::string& message) : std::runtime_error(message) {}
};

// A long operation was stopped through its std::stop_token. Whatever it was writing is
// removed again and the files it would have replaced are whole.
class OperationCancelledError : public std::runtime_error {
 public:
  OperationCancelledError() : std::runtime_error("The operation was cancelled.") {}
};

}  // namespace Halvex::Application
