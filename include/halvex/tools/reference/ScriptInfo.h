#pragma once
// One step of a script the host runs: a host command to run, or a preparation step
// identified by its parameter id (for example "layoutcreate", which sets up a layout for the
// script), with optional arguments.

#include <cstdint>
#include <string>
#include <vector>

namespace Halvex::Tools {

class ScriptInfo {
 public:
  enum class Type : int32_t {
    Command = 0,  // runs the host command ParamID with Arguments
    Prepare = 1,  // prepares what ParamID names before the commands run
  };

  Type CommandType = Type::Command;
  std::string ParamID;
  std::vector<std::string> Arguments;

  friend bool operator==(const ScriptInfo&, const ScriptInfo&) = default;
};

}  // namespace Halvex::Tools
