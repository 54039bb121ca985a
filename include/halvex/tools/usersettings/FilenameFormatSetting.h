#pragma once
// How file names are proposed when drawings are exported or printed to files: a pattern of
// fields in braces ("{Drawing}_{Layout}") and literal text.
// File format: docs/formats/user-settings.md.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class FilenameFormatSetting : public Document<FilenameFormatSetting> {
 public:
  FilenameFormatSetting() = default;

  // Fields: any name in braces; "{{" and "}}" write a literal brace.
  std::string Format = "{Drawing}_{Layout}";
  // Replaces characters that a file name may not hold (and a field value's separators).
  std::string InvalidCharReplacement = "_";

  // The file name for the given field values. An unknown field gives "". Characters that
  // cannot be part of a file name ('/', '\\', ':', '*', '?', '"', '<', '>', '|' and control
  // characters), in a field value or in the literal text, become InvalidCharReplacement (or
  // "_" when the replacement itself holds one), so the result never names a folder.
  // Throws std::invalid_argument for an unbalanced brace in Format.
  std::string MakeFileName(const std::vector<std::pair<std::string, std::string>>& fields) const;

  std::string_view RootElementName() const override { return "FilenameFormatSetting"; }
  // Replaces both fields with the root's optional "pattern" and "replacement" attributes
  // (a missing one gives the default); false for a malformed value.
  bool ReadXml(const pugi::xml_node& root);
  // Writes Format as "pattern" and InvalidCharReplacement as "replacement".
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const FilenameFormatSetting& a, const FilenameFormatSetting& b) {
    return a.Format == b.Format && a.InvalidCharReplacement == b.InvalidCharReplacement;
  }
};

}  // namespace Halvex::Tools
