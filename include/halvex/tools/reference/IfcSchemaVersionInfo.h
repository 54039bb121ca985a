#pragma once
// The IFC schema versions the exchange supports.

#include <cstdint>

namespace Halvex::Tools {

class IfcSchemaVersionInfo {
 public:
  IfcSchemaVersionInfo() = delete;
  enum class Versions : int32_t {
    IFC2x3 = 0,
    IFC4 = 1,
  };
};

}  // namespace Halvex::Tools
