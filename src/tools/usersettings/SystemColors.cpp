/*
 * Holds the display colours in two parallel arrays: items_ with the colours in force and defaults_
 * with what they are measured against. Both start from the built-in table, and Initialize replaces
 * both from an installation file. ReadXml then lays the user's entries over defaults_, and
 * WriteXml writes just the items that differ from them. Initialize therefore has to run before the
 * user's file is read, because it overwrites items_ and sets the base that ReadXml starts from.
 */
#include "halvex/tools/usersettings/SystemColors.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <system_error>

#include "halvex/os/FileSystem.h"
#include "tools/documents/XmlFileRoot.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

namespace {

// The item's values are the normal colour, the colour for a black background, and whether that
// second colour is used at all. WriteXml takes the name from here and reading resolves it through
// SystemColorNoFromName, so the two must agree or a saved colour would be skipped when read back.
struct BuiltInColor {
  std::string_view Name;
  SystemColorItem Item;
};

// The library's own colours, in number order (index i is number i + 1). They hold until an
// installation file defines others.
const std::array<BuiltInColor, SystemColorNoCount> kBuiltIn = {{
    {"AxisX", {Color::FromArgb(0xFFFF0000u), Color::FromArgb(0xFFFF4040u), true}},
    {"AxisY", {Color::FromArgb(0xFF00A000u), Color::FromArgb(0xFF40FF40u), true}},
    {"AxisZ", {Color::FromArgb(0xFF0000FFu), Color::FromArgb(0xFF4080FFu), true}},
    {"AxisNone", {Color::FromArgb(0xFF808080u), Color::FromArgb(0xFFC0C0C0u), true}},
    {"SelectedEntity", {Color::FromArgb(0xFFFF00FFu), Color::FromArgb(0xFFFF80FFu), true}},
    {"SelectedExternalEntity", {Color::FromArgb(0xFFC000C0u), Color::FromArgb(0xFFFF60FFu), true}},
    {"SearchEntity", {Color::FromArgb(0xFF00C0FFu), Color::FromArgb(0xFF00FFFFu), true}},
    {"SearchExternalEntity", {Color::FromArgb(0xFF0080C0u), Color::FromArgb(0xFF40C0FFu), true}},
    {"EditingEntity", {Color::FromArgb(0xFFFF8000u), Color::FromArgb(0xFFFFA040u), true}},
    {"DisableEntity", {Color::FromArgb(0xFFA0A0A0u), Color::FromArgb(0xFF606060u), true}},
    {"SearchPoint", {Color::FromArgb(0xFFFF0000u), Color::FromArgb(0xFFFF6060u), true}},
    {"Rubber", {Color::FromArgb(0xFF000000u), Color::FromArgb(0xFFFFFFFFu), true}},
    {"Temporary", {Color::FromArgb(0xFF0000C0u), Color::FromArgb(0xFF80C0FFu), true}},
    {"CalcRubberBack", {Color::FromArgb(0xFFFFFFE0u), Color::FromArgb(0xFF303030u), true}},
    {"CalcRubberRedBack", {Color::FromArgb(0xFFFFE0E0u), Color::FromArgb(0xFF502020u), true}},
    {"CalcRubberFrame", {Color::FromArgb(0xFF404040u), Color::FromArgb(0xFFC0C0C0u), true}},
    {"ViewportFrame", {Color::FromArgb(0xFF000080u), Color::FromArgb(0xFF8080FFu), true}},
    {"ViewportClip", {Color::FromArgb(0xFF800080u), Color::FromArgb(0xFFFF80FFu), true}},
    {"ViewportGrid", {Color::FromArgb(0xFFD0D0D0u), Color::FromArgb(0xFF404040u), true}},
    {"FloorHeightLine", {Color::FromArgb(0xFF008080u), Color::FromArgb(0xFF00C0C0u), true}},
    {"FloorHeightLineText", {Color::FromArgb(0xFF008080u), Color::FromArgb(0xFF00C0C0u), true}},
    {"FloorHeightLineTextBack", {Color::FromArgb(0xFFFFFFFFu), Color::FromArgb(0xFF000000u), true}},
    {"ArchiBaseLine", {Color::FromArgb(0xFF808000u), Color::FromArgb(0xFFC0C000u), true}},
    {"ArchiBaseLineText", {Color::FromArgb(0xFF000000u), Color::FromArgb(0xFFFFFFFFu), true}},
    {"ArchiBaseLineTextBack", {Color::FromArgb(0xFFFFFFFFu), Color::FromArgb(0xFF000000u), true}},
    {"CrossCursor", {Color::FromArgb(0xFF000000u), Color::FromArgb(0xFFFFFFFFu), true}},
    {"Measure", {Color::FromArgb(0xFF0000FFu), Color::FromArgb(0xFF80FFFFu), true}},
    {"Paper", {Color::FromArgb(0xFFFFFFFFu), Color::FromArgb(0xFF000000u), true}},
    {"PaperShadow", {Color::FromArgb(0xFF808080u), Color::FromArgb(0xFF404040u), false}},
    {"PaperBackground", {Color::FromArgb(0xFFABABABu), Color::FromArgb(0xFF202020u), true}},
    {"PaperSizeText", {Color::FromArgb(0xFF404040u), Color::FromArgb(0xFFC0C0C0u), true}},
    {"PDFBackground", {Color::FromArgb(0xFFFFFFFFu), Color::FromArgb(0xFFFFFFFFu), false}},
    {"ShadingSelectedEntity", {Color::FromArgb(0xFFFF00FFu), Color::FromArgb(0xFFFF00FFu), false}},
    {"ShadingMeasure", {Color::FromArgb(0xFF0000FFu), Color::FromArgb(0xFF0000FFu), false}},
    {"ShadingLeader", {Color::FromArgb(0xFF000000u), Color::FromArgb(0xFF000000u), false}},
    {"ShadingSelectFace", {Color::FromArgb(0x80FF8000u), Color::FromArgb(0x80FF8000u), false}},
    {"ShadingRuler", {Color::FromArgb(0xFF404040u), Color::FromArgb(0xFF404040u), false}},
    {"ShadingRulerText", {Color::FromArgb(0xFF000000u), Color::FromArgb(0xFF000000u), false}},
    {"ShadingGridLine", {Color::FromArgb(0xFF008000u), Color::FromArgb(0xFF008000u), false}},
    {"ShadingGridLineMark", {Color::FromArgb(0xFF008000u), Color::FromArgb(0xFF008000u), false}},
    {"ShadingGridLineMarkBackground", {Color::FromArgb(0xFFFFFFFFu), Color::FromArgb(0xFFFFFFFFu), false}},
    {"ReadOnlyProperty", {Color::FromArgb(0xFFF0F0F0u), Color::FromArgb(0xFFF0F0F0u), false}},
    {"DrawingsComparisonAdd", {Color::FromArgb(0xFF00C000u), Color::FromArgb(0xFF40FF40u), true}},
    {"DrawingsComparisonDelete", {Color::FromArgb(0xFFFF0000u), Color::FromArgb(0xFFFF4040u), true}},
    {"InterferenceTargetEntity1", {Color::FromArgb(0xFFFF0000u), Color::FromArgb(0xFFFF4040u), true}},
    {"InterferenceTargetEntity2", {Color::FromArgb(0xFF0000FFu), Color::FromArgb(0xFF4080FFu), true}},
    {"InfipointsImageRubber", {Color::FromArgb(0xFFFF8000u), Color::FromArgb(0xFFFFA040u), true}},
    {"InfipointsImageInnerRubber", {Color::FromArgb(0xFF00C0FFu), Color::FromArgb(0xFF40E0FFu), true}},
    {"RibonItemBorder", {Color::FromArgb(0xFF7F9DB9u), Color::FromArgb(0xFF7F9DB9u), false}},
    {"RibonItemText", {Color::FromArgb(0xFF000000u), Color::FromArgb(0xFF000000u), false}},
    {"CheckModeUnsetEntity", {Color::FromArgb(0xFFFF8080u), Color::FromArgb(0xFFFF8080u), true}},
    {"AutoConnectionShaft", {Color::FromArgb(0xFF8000FFu), Color::FromArgb(0xFFC080FFu), true}},
    {"AutoConnectionMainRoute", {Color::FromArgb(0xFFFF0080u), Color::FromArgb(0xFFFF80C0u), true}},
    {"AutoConnectionAvoidance", {Color::FromArgb(0xFF808000u), Color::FromArgb(0xFFFFFF00u), true}},
    {"AutoConnectionOtherRoom", {Color::FromArgb(0xFF008080u), Color::FromArgb(0xFF00FFFFu), true}},
    {"FireProof", {Color::FromArgb(0xFFFF0000u), Color::FromArgb(0xFFFF4040u), true}},
    {"SemiFireProof", {Color::FromArgb(0xFFFF8000u), Color::FromArgb(0xFFFFA040u), true}},
    {"NoFireProof", {Color::FromArgb(0xFF0080FFu), Color::FromArgb(0xFF40A0FFu), true}},
}};

// Reads the "Color" children of a system colours file into items; entries of unknown
// names are skipped (a newer file may name colours this version does not have). Attributes
// left out keep the item's value. False for a malformed entry.
bool ApplyEntries(const pugi::xml_node& root, std::array<SystemColorItem, SystemColorNoCount>& items) {
  for (pugi::xml_node node : root.children("Color")) {
    std::string name;
    // An entry without a name fails the whole file, while one with an unknown name is passed over
    // without a look at its other attributes.
    if (!TryRead(node, "name", name, Presence::Required)) return false;
    const std::optional<SystemColorNo> no = SystemColorNoFromName(name);
    if (!no) continue;
    // Works on a copy, so an entry that fails halfway changes nothing in the array. Entries before
    // it have already been stored, however, which is why callers pass a local array and take it
    // over only on success. When a name occurs twice, the second entry builds on the first: one
    // may give normal and the other blackBack, and both hold.
    SystemColorItem item = items[static_cast<size_t>(*no) - 1];
    if (!TryRead(node, "normal", item.NormalColor, Presence::Optional) ||
        !TryRead(node, "blackBack", item.BlackBackColor, Presence::Optional) ||
        !TryRead(node, "useBlackBack", item.UseBlackBack, Presence::Optional))
      return false;
    items[static_cast<size_t>(*no) - 1] = item;
  }
  return true;
}

}  // namespace

// Gives a usable set of colours without any file; with items_ equal to defaults_, WriteXml would
// add no entries.
SystemColors::SystemColors() {
  for (size_t i = 0; i < kBuiltIn.size(); ++i) items_[i] = kBuiltIn[i].Item;
  defaults_ = items_;
}

// Turns a number counted from 1 into an array index: 1 gives 0 and SystemColorNoCount gives the
// last element. Zero, negative and larger numbers throw, so the accessors that go through here
// cannot index outside the arrays.
size_t SystemColors::IndexOf(SystemColorNo no) {
  const auto value = static_cast<int32_t>(no);
  if (value < 1 || value > SystemColorNoCount) throw std::out_of_range("Unknown system colour number");
  return static_cast<size_t>(value - 1);
}

// Returns false for a file that is absent, unreadable, malformed or has another root element, and
// then leaves both arrays as they were. The caller can carry on with the colours it had.
bool SystemColors::Initialize(const std::string& path) {
  std::string contents;
  try {
    if (!OS::ReadFileIfPresent(path, contents)) return false;
  } catch (const std::system_error&) {
    return false;
  }
  // Owns the tree that root points into, so it has to stay alive until ApplyEntries is done.
  pugi::xml_document document;
  pugi::xml_node root = XmlFile::ParseWholeFile(contents, document, pugi::parse_default, pugi::encoding_utf8);
  if (!root || std::string_view(root.name()) != RootElementName()) return false;
  std::array<SystemColorItem, SystemColorNoCount> items;
  // Starts from the built-in colours and not from defaults_, so a second call does not inherit
  // entries from the file of the first.
  for (size_t i = 0; i < kBuiltIn.size(); ++i) items[i] = kBuiltIn[i].Item;
  if (!ApplyEntries(root, items)) return false;
  // Colours set or read earlier are lost here, since the new defaults also become the current
  // colours.
  items_ = items;
  defaults_ = items;
  return true;
}

// The reference points into items_, so a later SetItem or a reload shows through it; copy the item
// to keep its present value.
const SystemColorItem& SystemColors::Item(SystemColorNo no) const { return items_[IndexOf(no)]; }

void SystemColors::SetItem(SystemColorNo no, const SystemColorItem& item) { items_[IndexOf(no)] = item; }

// Throws for an unknown name, unlike ApplyEntries, which skips one: a name from a file may be new,
// but a caller is expected to know its names.
const SystemColorItem& SystemColors::Item(std::string_view name) const {
  const std::optional<SystemColorNo> no = SystemColorNoFromName(name);
  if (!no) throw std::out_of_range("Unknown system colour name");
  return Item(*no);
}

void SystemColors::SetItem(std::string_view name, const SystemColorItem& item) {
  const std::optional<SystemColorNo> no = SystemColorNoFromName(name);
  if (!no) throw std::out_of_range("Unknown system colour name");
  SetItem(*no, item);
}

// Stays the same through SetItem and ReadXml, so it can be used to put a single colour back.
const SystemColorItem& SystemColors::DefaultItem(SystemColorNo no) const { return defaults_[IndexOf(no)]; }

// The second colour needs both the caller's black background and the item's own consent. With the
// built-in values and blackBack true, Paper gives 0xFF000000, but PaperShadow has the switch off
// and still gives its normal 0xFF808080.
Color SystemColors::ColorFor(SystemColorNo no, bool blackBack) const {
  const SystemColorItem& item = Item(no);
  return blackBack && item.UseBlackBack ? item.BlackBackColor : item.NormalColor;
}

// Without the defaults only the current colours are taken over. This object then goes on comparing
// with its own defaults_, so WriteXml may write other entries here than it would for the source.
void SystemColors::Copy(const SystemColors& source, bool withDefaults) {
  if (withDefaults)
    Copy(source);
  else
    items_ = source.items_;
}

// The user's file holds only what differs from the defaults; every colour it does not name
// is the default.
bool SystemColors::ReadXml(const pugi::xml_node& root) {
  // Starting from defaults_ and not items_ means that changes made since the last read are
  // dropped. A failed read returns before items_ is touched.
  std::array<SystemColorItem, SystemColorNoCount> items = defaults_;
  if (!ApplyEntries(root, items)) return false;
  items_ = items;
  return true;
}

void SystemColors::WriteXml(pugi::xml_node& root) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    // A colour set back to its default leaves no entry, so it will follow the defaults if an
    // installation file changes them later. An entry that differs in one value is written with all
    // three, which fixes the other two as well.
    if (items_[i] == defaults_[i]) continue;
    pugi::xml_node node = root.append_child("Color");
    SetText(node, "name", kBuiltIn[i].Name);
    SetColor(node, "normal", items_[i].NormalColor, ColorText::Hash);
    SetColor(node, "blackBack", items_[i].BlackBackColor, ColorText::Hash);
    SetBool(node, "useBlackBack", items_[i].UseBlackBack);
  }
}

}  // namespace Halvex::Tools
