#pragma once
// The developer's debug switches: a general switch and named flags. A load merges over the
// present content: the general switch when the file sets it, and each flag the file names, so
// loading the installation's defaults and then the user's file gives the user's values over
// the defaults.

#include <map>
#include <string>
#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class DebugFlags : public Document<DebugFlags> {
 public:
  std::string_view RootElementName() const override { return "DebugFlags"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  // The named flag; false for a name no file set. Names compare exactly.
  bool Flag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value) { flags_[name] = value; }
  const std::map<std::string, bool>& Flags() const { return flags_; }

  friend bool operator==(const DebugFlags& a, const DebugFlags& b) {
    return a.enabled_ == b.enabled_ && a.flags_ == b.flags_;
  }

 private:
  bool enabled_ = false;
  std::map<std::string, bool> flags_;
};

}  // namespace Halvex::Tools
