#pragma once
// Unique identifiers for names that must never collide (temporary files, folders, keys).

#include <string>

namespace Halvex::Math {

class GUID {
 public:
  GUID() = delete;

  // A new random (version 4, RFC 9562 variant) identifier from the operating system's
  // cryptographic random source, as 36 lowercase characters "xxxxxxxx-xxxx-4xxx-yxxx-
  // xxxxxxxxxxxx" (y one of 8, 9, a, b). Only hexadecimal digits and '-', so it may stand
  // inside a file name on every platform. Throws std::system_error when the random source
  // cannot be read.
  static std::string NewID();
};

}  // namespace Halvex::Math
