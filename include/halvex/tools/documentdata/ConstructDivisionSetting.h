#pragma once
// The construction divisions of a project (plumbing, HVAC, electrical, ...), each with a
// short code that article marks refer to and a pen colour, stored as
// "ConstructDivisionSetting.dat". File format: docs/formats/document-data.md.
//
// Version 1 files named the divisions only. Version 2 added the code and the pen colour;
// Convert fills them in for a setting read from a version 1 file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// A construction division (trade) of the building services: its name, code and pen colour.
struct ConstructDivision {
  std::string Name;      // unique, e.g. "Plumbing"
  std::string Code;      // unique when set, e.g. "P"; empty only in a setting read from version 1
  int16_t PenColor = 0;  // pen colour number, 0 = by layer
  friend bool operator==(const ConstructDivision&, const ConstructDivision&) = default;
};

class ConstructDivisionSetting : public Document<ConstructDivisionSetting> {
 public:
  static constexpr int CurrentVersion = 2;

  ConstructDivisionSetting() = default;

  std::vector<ConstructDivision> Divisions;

  // The version of the file the last successful Load read; CurrentVersion before any.
  int LoadVersion() const { return loadVersion_; }

  // The division of exactly that name, or nullopt.
  std::optional<ConstructDivision> FindByName(std::string_view name) const;
  // The first division with exactly that code, or nullopt (always for an empty code).
  std::optional<ConstructDivision> FindByCode(std::string_view code) const;

  // Brings a setting read from an older file up to date: every division without a code
  // takes the code and pen colour of the default setting's division of the same name; a
  // division the default does not know takes its name as its code (made unique with a
  // "-2", "-3", ... suffix). Divisions are neither added nor removed.
  void Convert(const ConstructDivisionSetting& defaultSetting);

  std::string_view RootElementName() const override { return "ConstructDivisionSetting"; }
  // Reads the divisions from their file's root element and records the file's version as
  // LoadVersion (a missing version is 1). Version 1 files have names only, so codes stay empty
  // and pen colours 0 until Convert; from version 2 each division needs a code. False for a
  // version below 1; a missing name or code, or a name or code used twice, throws; either way
  // the load fails and the setting stays as it was.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the divisions as version 2, or as version 1 while any division has no code yet (a
  // version 2 file without codes could not be read again).
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const ConstructDivisionSetting& a, const ConstructDivisionSetting& b) {
    return a.Divisions == b.Divisions;
  }

 private:
  int loadVersion_ = CurrentVersion;
};

}  // namespace Halvex::Tools
