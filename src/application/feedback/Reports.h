#pragma once
// The message bar road that every report takes: the batch and debug tests, the bar call, and
// the reports held while no host window is stored.

#include <cstddef>
#include <string>

namespace Halvex::Application::Detail {

enum class ReportLevel { Error, Warning, Information, Normal, Debug };

// Debug output for a text under debugFlag (empty: the general switch alone).
bool DebugOutputOn(const std::string& debugFlag);

// Shows one text at a level (the caller has made the batch and debug tests): on the bar when
// the host window is stored, after every held report; held otherwise.
void ShowReport(ReportLevel level, const std::string& text, bool showBar);

// Hands the held reports to the bar when the host window is stored (start-up calls it when
// it stores the window); does nothing otherwise.
void DeliverHeldReports();

// How many reports wait for the host window.
std::size_t HeldReportCount();

// How many reports may wait; further ones go to standard error.
constexpr std::size_t MaxHeldReports = 1000;

}  // namespace Halvex::Application::Detail
