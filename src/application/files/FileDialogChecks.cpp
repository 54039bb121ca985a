// The checks a file dialog runs when the user confirms a choice; a failed check shows why and
// keeps the dialog open.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "halvex/application/feedback/MessageBox.h"
#include "halvex/application/files/FileTools.h"
#include "halvex/math/StringConvert.h"
#include "halvex/tools/common/CaseFold.h"
#include "halvex/tools/io/LongPathUtils.h"

namespace Halvex::Tools {
namespace {

using Math::StringConvert;

std::string CaptionOr(const FileDialog& dialog, const std::string& fallback) {
  return dialog.Title().empty() ? fallback : dialog.Title();
}

// Keeps empty parts: "a||b" split at "|" gives three and an empty text gives one empty part, so
// the result is never an empty list.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

void CheckExcelFileName(FileDialog& sender, CancelEventArgs& e) {
  // The pointer form of the cast gives null for another kind of dialog, which then passes
  // unchecked.
  if (dynamic_cast<SaveFileDialog*>(&sender) == nullptr) return;
  const std::string path = sender.FileName();
  if (StringConvert::IsValidPathName(path, true)) return;
  Application::MessageBox::ShowWarning(LongPathUtils::Path::GetFileName(path) + "\n" + "File name is not enable.",
                                       CaptionOr(sender, "Save as"));
  e.Cancel = true;
}

// Stops at the first path that is too long, so a selection of several files brings up one message
// at most.
void CheckFileNameLength(FileDialog& sender, CancelEventArgs& e) {
  const bool save = dynamic_cast<SaveFileDialog*>(&sender) != nullptr;
  for (const std::string& path : sender.FileNames()) {
    if (StringConvert::IsValidPathLength(path)) continue;
    Application::MessageBox::ShowError(
        "An specified caliper is too long.  Please give me the caliper on under 260 characters.  But please make a "
        "fullwidth character under 297 characters as two characters when a fullwidth character is included.",
        CaptionOr(sender, save ? "Save as" : "Open"));
    e.Cancel = true;
    return;
  }
}

void CheckSpecifiedFileExt(FileDialog& sender, CancelEventArgs& e) {
  if (dynamic_cast<OpenFileDialog*>(&sender) == nullptr) return;
  const std::vector<std::string>& paths = sender.FileNames();
  if (paths.empty()) return;

  bool withoutExtension = false;
  std::set<std::string> chosen;
  for (const std::string& path : paths) {
    const std::string extension = LongPathUtils::Path::GetExtension(path);
    if (extension.empty()) {
      withoutExtension = true;
    } else {
      // Shaped like a filter pattern so that both sets can be compared as text: the extension
      // ".DXF" becomes "*.dxf".
      std::string pattern(1, '*');
      pattern += CaseFold(extension);
      chosen.insert(std::move(pattern));
    }
  }

  const std::string& filter = sender.Filter();
  if (filter.empty()) return;
  const std::vector<std::string> parts = Split(filter, '|');
  // Descriptions and patterns come in pairs; an odd count means the filter cannot be read that
  // way, and the choice is let through.
  if (parts.size() % 2 != 0) return;
  std::set<std::string> accepted;
  // The patterns stand at the odd indices: "Drawing|*.dwg;*.dxf|Text|*.txt" gives four parts, and
  // parts 1 and 3 yield three patterns. Entries other than the selected one count too.
  for (size_t i = 1; i < parts.size(); i += 2) {
    for (const std::string& pattern : Split(parts[i], ';')) {
      // Returns before withoutExtension is tested, so this pattern also admits files with no
      // extension.
      if (pattern == "*.*") return;
      accepted.insert(CaseFold(pattern));
    }
  }
  // includes() needs sorted ranges, which std::set provides. One file with no extension, or with
  // an extension not in the filter, rejects the whole selection.
  if (!withoutExtension && std::includes(accepted.begin(), accepted.end(), chosen.begin(), chosen.end())) return;
  Application::MessageBox::ShowError("File format is invalid.", CaptionOr(sender, "Open"));
  e.Cancel = true;
}

}  // namespace Halvex::Tools
