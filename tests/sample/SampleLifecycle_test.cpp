// The whole life of the library on a copy of the sample installation, as a host lives it: the
// set-up calls, Initialize with a main window, settings, messages, icons, a settings snapshot
// and a ZIP round trip, then the shut-down; and every file that shut-down wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "fakes/FakeMainForm.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/Zip.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/application/platform/MachineInfo.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/tools/documentdata/LocalSettingsData.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "sample/SampleInstallation.h"

namespace Halvex::Testing::Sample {
namespace {

namespace App = Halvex::Application;

std::map<std::string, std::string> FilesBelow(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FsPath(folder)))
    if (entry.is_regular_file())
      files[GenericUtf8(std::filesystem::relative(entry.path(), FsPath(folder)))] = ReadFile(Utf8(entry.path()));
  return files;
}

bool Shown(const Fakes::FakeMainForm& form, const std::string& call) {
  for (const std::string& logged : form.calls)
    if (logged == call) return true;
  return false;
}

TEST(SampleLifecycle, AHostsWholeRunWritesTheUsersFilesAndABackup) {
  SampleCopy copy;
  const std::string userFiles = copy.User() + "Files/";

  App::Directories::Initialize(copy.Install(), copy.User(), copy.Common(), copy.Temp());
  App::Info::Initialize(App::RunModeFlags::Normal, "Ortelia", "Building services CAD", "Halvex Building Services",
                        "Halvex", "1.6.1", 0x01060100, "2024.04", "64", "Desktop", "EN", 0);
  App::DpiHelper::Initialize();
  App::SetCommandInfosResource(copy.Install() + "CommandInfos_EN.xml");
  App::MachineInfo::BackgroundCreateAccountName();
  App::MachineInfo::Initialize("en-US", nullptr);

  auto form = std::make_shared<Fakes::FakeMainForm>();
  ASSERT_EQ(App::Initialize(form), 0);
  EXPECT_EQ(App::MainForm(), form);
  // The backup is the user's folder as the start found it.
  EXPECT_EQ(FilesBelow(copy.User() + "Files_Backup/"), FilesBelow(userFiles));

  // Settings: the user's value over the installation's, changed by the host.
  EXPECT_EQ(App::StaticSettings::UndoMaxCount, 100);
  App::StaticSettings::UndoMaxCount = 75;

  // Messages reach the host's message bar.
  App::Message::Warning("Check the pipe sizes");
  EXPECT_TRUE(Shown(*form, "MessageBar.Warning(\"Check the pipe sizes\")"));

  // Icons from the installation's image folders.
  EXPECT_NE(App::Images::GetSmallIcon("Copy"), nullptr);

  // A settings dialog's round trip: the snapshot edited and applied.
  const auto snapshot = App::LocalSettingsData::GetData(false);
  ASSERT_NE(snapshot, nullptr);
  ASSERT_NE(snapshot->LocalSettings, nullptr);
  EXPECT_EQ(snapshot->LocalSettings->Item("StaticSettings.UndoMaxCount"), "75") << "the snapshot holds the live value";
  snapshot->LocalSettings->SetValue("StaticSettings.UndoMaxCount", "80");
  App::LocalSettingsData::SetData(*snapshot, false, false);
  EXPECT_EQ(App::StaticSettings::UndoMaxCount, 80);

  // A ZIP round trip of the user's folder.
  const std::string archive = copy.Temp() + "Files.zip";
  const std::string extracted = copy.Temp() + "extracted/";
  App::Zip::Compress(userFiles, archive, "", "Packing");
  App::Zip::Decompress(archive, extracted);
  EXPECT_EQ(FilesBelow(extracted), FilesBelow(userFiles));

  App::Terminate();
  App::MachineInfo::Terminate();

  // Shut-down wrote the user's own files, with the changes of the run, and nothing failed.
  Tools::SettingsProvider settings;
  ASSERT_TRUE(settings.Load(userFiles + "Settings.xml"));
  EXPECT_EQ(settings.Int32("StaticSettings.UndoMaxCount"), 80);
  Tools::SettingsProvider parameters;
  EXPECT_TRUE(parameters.Load(userFiles + "Parameters.xml"));
  EXPECT_TRUE(std::filesystem::exists(FsPath(userFiles + "DebugFlags.xml")));
  EXPECT_TRUE(App::FailedSaves().empty());
  EXPECT_TRUE(App::UnreadableFiles().empty());
  for (const auto& [name, contents] : FilesBelow(userFiles))
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "a temporary was left: " << name;
}

}  // namespace
}  // namespace Halvex::Testing::Sample
