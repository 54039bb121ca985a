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
  // Merges the file over the present content: the root's "enabled" attribute when present,
  // and each <Flag> child (name required and not empty; value optional, true when absent).
  bool ReadXml(const pugi::xml_node& root);
  // Writes the general switch as the root's "enabled" and every flag, in name order.
  void WriteXml(pugi::xml_node& root) const override;

  // The general switch; false until a file or SetEnabled sets it. Flag does not depend on it.
  bool Enabled() const { return enabled_; }
  // Sets the general switch.
  void SetEnabled(bool value) { enabled_ = value; }
  // The named flag; false for a name no file set. Names compare exactly.
  bool Flag(const std::string& name) const;
  // Sets the named flag, adding it when new.
  void SetFlag(const std::string& name, bool value) { flags_[name] = value; }
  // Every flag a file or SetFlag named, by name in ascending order.
  const std::map<std::string, bool>& Flags() const { return flags_; }

  friend bool operator==(const DebugFlags& a, const DebugFlags& b) {
    return a.enabled_ == b.enabled_ && a.flags_ == b.flags_;
  }

 private:
  bool enabled_ = false;
  std::map<std::string, bool> flags_;
};

}  // namespace Halvex::Tools
