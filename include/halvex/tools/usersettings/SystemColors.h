#pragma once
// The set of named system colours (SystemColorNo 1 to 58), each with a colour for the
// normal background, one for a black background and whether the black-background colour
// is used at all.
//
// Every named colour always exists: a new set holds the library's built-in colours.
// Initialize(path) reads the installation's definitions ("SystemColors_EN.xml") over them;
// what it leaves becomes both the current colours and the defaults. Load(path) then applies
// the user's own colours ("SystemColors.xml"), and Save(path) writes only the entries whose
// colours differ from the defaults, so that later changes of the installation's defaults
// reach every colour the user never changed.
//
// Copy(source, withDefaults): with withDefaults false this set takes the source's current
// colours and keeps its own defaults (how the live set takes over an edited snapshot); with
// true it becomes a full copy, defaults included (the same as Copy(source)).
// File format: docs/formats/user-settings.md.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/drawing/Color.h"
#include "halvex/tools/usersettings/SystemColorNo.h"

namespace Halvex::Tools {

// One system colour: its colour on a normal and on a black background, and whether the
// black-background colour is used.
struct SystemColorItem {
  Color NormalColor;
  Color BlackBackColor;
  bool UseBlackBack = false;
  friend bool operator==(const SystemColorItem&, const SystemColorItem&) = default;
};

class SystemColors : public Document<SystemColors> {
 public:
  // The built-in colours, which are also the defaults until Initialize.
  SystemColors();

  // Reads the definitions file; every entry it names becomes the current colour and the
  // default. Returns false, changing nothing, when the file is missing or malformed.
  bool Initialize(const std::string& path);

  // The item of a named colour. Throws std::out_of_range for None or a number outside 1..58.
  const SystemColorItem& Item(SystemColorNo no) const;
  // Replaces the current item of a named colour (its default stays); throws
  // std::out_of_range as Item does.
  void SetItem(SystemColorNo no, const SystemColorItem& item);
  // By name (as SystemColorName spells it); throws std::out_of_range for an unknown name.
  const SystemColorItem& Item(std::string_view name) const;
  // Replaces the current item of the colour of that name; throws std::out_of_range for an
  // unknown name.
  void SetItem(std::string_view name, const SystemColorItem& item);
  // The default (as the built-in table or Initialize set it).
  const SystemColorItem& DefaultItem(SystemColorNo no) const;
  // The colour to draw with: the black-background colour when blackBack is true and the
  // item uses it, else the normal colour.
  Color ColorFor(SystemColorNo no, bool blackBack) const;
  // Puts every colour back to its default.
  void ResetToDefaults() { items_ = defaults_; }

  using Document<SystemColors>::Copy;
  // The source's current colours; its defaults too when withDefaults is true.
  void Copy(const SystemColors& source, bool withDefaults);

  std::string_view RootElementName() const override { return "SystemColors"; }
  // Sets every colour to its default, then applies the root's "Color" elements: "name"
  // (required; an unknown name is skipped) and the optional "normal", "blackBack" and
  // "useBlackBack" over the default. False, changing nothing, for a malformed value.
  bool ReadXml(const pugi::xml_node& root);
  // Writes one "Color" element per colour that differs from its default, colours as
  // "#" hex text.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const SystemColors& a, const SystemColors& b) {
    return a.items_ == b.items_ && a.defaults_ == b.defaults_;
  }

 private:
  static size_t IndexOf(SystemColorNo no);
  std::array<SystemColorItem, SystemColorNoCount> items_;
  std::array<SystemColorItem, SystemColorNoCount> defaults_;
};

}  // namespace Halvex::Tools
