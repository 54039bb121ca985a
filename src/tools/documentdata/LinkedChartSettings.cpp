/*
 * Holds charts linked to a cell range of a sheet in a source file, and moves them to and from XML.
 * ReadXml runs each range that is not empty through IsValidRange, which splits it at the colon and
 * has IsCell check both corners. Only the form of a range is checked; the source file is not
 * opened.
 */
#include "halvex/tools/documentdata/LinkedChartSettings.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

namespace {

// One corner such as "AB12": letters then a row number starting with 1-9.
bool IsCell(std::string_view cell) {
  // Ends up as the number of leading letters, which is also the index of the first digit.
  size_t i = 0;
  while (i < cell.size() && ((cell[i] >= 'A' && cell[i] <= 'Z') || (cell[i] >= 'a' && cell[i] <= 'z'))) ++i;
  // For "AB12" i is 2 and the next character is '1', so it passes. "ABCD1" has too many letters
  // and "A01" starts its row with 0. The test for the end of the text must come before cell[i] is
  // read, as for "AB".
  if (i == 0 || i > 3 || i == cell.size() || cell[i] < '1' || cell[i] > '9') return false;
  for (size_t j = i; j < cell.size(); ++j)
    if (cell[j] < '0' || cell[j] > '9') return false;
  // The row number may have at most seven digits.
  return cell.size() - i <= 7;
}

}  // namespace

// Splits at the first colon, so "A1:B2:C3" fails because "B2:C3" is no cell, and a lone "A1" fails
// for want of a colon. The order of the corners is not compared: "C5:A1" passes.
bool LinkedChartSettings::IsValidRange(std::string_view range) {
  size_t colon = range.find(':');
  if (colon == std::string_view::npos) return false;
  return IsCell(range.substr(0, colon)) && IsCell(range.substr(colon + 1));
}

std::optional<LinkedChart> LinkedChartSettings::Find(std::string_view name) const {
  return FindBy(Charts, [](const LinkedChart& c) { return std::string_view(c.Name); }, name);
}

bool LinkedChartSettings::ReadXml(const pugi::xml_node& root) {
  Charts.clear();
  for (pugi::xml_node node : root.children("Chart")) {
    LinkedChart chart;
    chart.Name = RequiredNonEmpty(node, "name");
    chart.SourceFile = OptionalText(node, "sourceFile");
    chart.SheetName = OptionalText(node, "sheet");
    chart.Range = OptionalText(node, "range");
    chart.UpdateOnOpen = OptionalBool(node, "updateOnOpen", true);
    // An empty range is allowed and means that none is given.
    if (!chart.Range.empty() && !IsValidRange(chart.Range)) return false;
    Charts.push_back(std::move(chart));
  }
  RequireUnique(Charts, [](const LinkedChart& c) { return c.Name; }, "chart name");
  return true;
}

void LinkedChartSettings::WriteXml(pugi::xml_node& root) const {
  for (const LinkedChart& chart : Charts) {
    pugi::xml_node node = root.append_child("Chart");
    SetText(node, "name", chart.Name);
    SetText(node, "sourceFile", chart.SourceFile);
    SetText(node, "sheet", chart.SheetName);
    SetText(node, "range", chart.Range);
    SetBool(node, "updateOnOpen", chart.UpdateOnOpen);
  }
}

}  // namespace Halvex::Tools
