#pragma once
// An installation and a user folder for the local settings tests: Directories point into the
// test's own folder, the facade holds the settings objects that ToStatic fills, and files are
// written per test from real objects.

#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"

namespace Halvex::Application::Testing {

// A minimal, valid workbook (a stored ZIP archive with the two parts a workbook needs). The
// marker becomes a third part, so that two workbooks can be told apart by their bytes.
std::string MakeWorkbook(const std::string& marker);

class LocalSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // The three directories, each ending in the separator.
  std::string Files() const { return files_; }
  std::string Defaults() const { return defaults_; }
  std::string User() const { return user_; }
  std::string Shared() const { return shared_; }
  std::string TemporaryRoot() const { return temp_; }

  // Saves a document or store to folder + name and fails the test if it cannot.
  template <class T>
  void Put(const std::string& folder, const std::string& name, const T& object) {
    ASSERT_TRUE(object.Save(folder + name)) << folder + name;
  }
  static void PutText(const std::string& folder, const std::string& name, const std::string& text);
  // A file that no loader accepts.
  static void PutGarbage(const std::string& folder, const std::string& name) {
    PutText(folder, name, "<not a settings file");
  }
  // Names of the entries directly in the folder.
  static std::vector<std::string> Entries(const std::string& folder);
  // The entries whose name starts with the file name + ".unreadable-".
  static std::vector<std::string> SetAside(const std::string& folder, const std::string& name);

  // Makes the shared document folder the facade's sharing settings point at.
  void ConfigureSharedFolder();

 private:
  Halvex::Testing::TempDir root_;
  std::string files_, defaults_, user_, shared_, temp_;
};

}  // namespace Halvex::Application::Testing
