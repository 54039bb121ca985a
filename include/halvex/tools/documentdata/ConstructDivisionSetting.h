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

  std::optional<ConstructDivision> FindByName(std::string_view name) const;
  std::optional<ConstructDivision> FindByCode(std::string_view code) const;

  // Brings a setting read from an older file up to date: every division without a code
  // takes the code and pen colour of the default setting's division of the same name; a
  // division the default does not know takes its name as its code (made unique with a
  // "-2", "-3", ... suffix). Divisions are neither added nor removed.
  void Convert(const ConstructDivisionSetting& defaultSetting);

  std::string_view RootElementName() const override { return "ConstructDivisionSetting"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const ConstructDivisionSetting& a, const ConstructDivisionSetting& b) {
    return a.Divisions == b.Divisions;
  }

 private:
  int loadVersion_ = CurrentVersion;
};

}  // namespace Halvex::Tools
