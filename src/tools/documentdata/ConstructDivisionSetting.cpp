/*
 * Keeps the list of divisions and brings old files up to date. Version 1 files hold names only, so
 * after ReadXml their divisions have an empty Code until Convert assigns one. Names, and codes
 * from version 2 on, must be unique for ReadXml to accept the list, and Convert chooses new codes
 * that keep to this.
 */
#include "halvex/tools/documentdata/ConstructDivisionSetting.h"

#include <algorithm>
#include <set>

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

std::optional<ConstructDivision> ConstructDivisionSetting::FindByName(std::string_view name) const {
  return FindBy(Divisions, [](const ConstructDivision& d) { return std::string_view(d.Name); }, name);
}

std::optional<ConstructDivision> ConstructDivisionSetting::FindByCode(std::string_view code) const {
  // Divisions not converted yet have an empty code, and an empty search would match the first of
  // them.
  if (code.empty()) return std::nullopt;
  return FindBy(Divisions, [](const ConstructDivision& d) { return std::string_view(d.Code); }, code);
}

void ConstructDivisionSetting::Convert(const ConstructDivisionSetting& defaultSetting) {
  // Gathered from the whole list first, so that a new code cannot clash with one that stands
  // further down.
  std::set<std::string> usedCodes;
  for (const ConstructDivision& division : Divisions)
    if (!division.Code.empty()) usedCodes.insert(division.Code);

  auto uniqueCode = [&usedCodes](const std::string& wanted) {
    std::string code = wanted;
    // If "P" is taken the next tries are "P-2" and "P-3"; the chosen code is recorded at once, so
    // later divisions avoid it too.
    for (int suffix = 2; usedCodes.count(code) != 0; ++suffix) code = wanted + "-" + std::to_string(suffix);
    usedCodes.insert(code);
    return code;
  };

  for (ConstructDivision& division : Divisions) {
    // Existing codes are never changed, so running Convert again has no effect on them.
    if (!division.Code.empty()) continue;
    std::optional<ConstructDivision> known = defaultSetting.FindByName(division.Name);
    if (known && !known->Code.empty()) {
      division.Code = uniqueCode(known->Code);
      division.PenColor = known->PenColor;
    } else {
      // A division the defaults do not know gets its own name as code and keeps its pen colour.
      division.Code = uniqueCode(division.Name);
    }
  }
}

bool ConstructDivisionSetting::ReadXml(const pugi::xml_node& root) {
  // The first files carried no version.
  const int version = OptionalInt(root, "version", 1);
  if (version < 1) return false;
  Divisions.clear();
  for (pugi::xml_node node : root.children("Division")) {
    ConstructDivision division;
    division.Name = RequiredNonEmpty(node, "name");
    if (version >= 2) {
      division.Code = RequiredNonEmpty(node, "code");
      division.PenColor = OptionalInt16(node, "penColor", 0);
    }
    Divisions.push_back(std::move(division));
  }
  RequireUnique(Divisions, [](const ConstructDivision& d) { return d.Name; }, "division name");
  // Version 1 leaves every code empty, so two divisions would already count as duplicates.
  if (version >= 2) RequireUnique(Divisions, [](const ConstructDivision& d) { return d.Code; }, "division code");
  loadVersion_ = version;
  return true;
}

void ConstructDivisionSetting::WriteXml(pugi::xml_node& root) const {
  // Divisions read from a version 1 file and not converted yet have no code; written as version
  // 2 the file could not be read again, so such content keeps version 1.
  const bool coded = std::all_of(Divisions.begin(), Divisions.end(), [](const auto& d) { return !d.Code.empty(); });
  // An empty list counts as coded, since all_of is true for it, and is written as the current
  // version.
  SetInt(root, "version", coded ? CurrentVersion : 1);
  for (const ConstructDivision& division : Divisions) {
    pugi::xml_node node = root.append_child("Division");
    SetText(node, "name", division.Name);
    SetText(node, "code", division.Code);
    SetInt(node, "penColor", division.PenColor);
  }
}

}  // namespace Halvex::Tools
