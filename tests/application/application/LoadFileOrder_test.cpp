// The order in which Application::Load really opens its files, seen by the kernel (inotify
// open events on the installation's and the user's folders), independent of anything Load
// reports about itself.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FacadeInstallation.h"
#include "halvex/application/application/Application.h"

namespace Halvex::Application {
namespace {

using Testing::FacadeInstallation;

// Records the paths opened in the watched folders, in the order the opens happened.
class OpenRecorder {
 public:
  OpenRecorder() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~OpenRecorder() {
    if (fd_ >= 0) close(fd_);
  }
  OpenRecorder(const OpenRecorder&) = delete;
  OpenRecorder& operator=(const OpenRecorder&) = delete;

  bool Ok() const { return fd_ >= 0; }

  // folder ends in the separator; an open of the folder itself records the folder.
  bool Watch(const std::string& folder) {
    // Closes are watched too: the kernel merges identical events that follow each other, so
    // two opens of one file in a row would otherwise read as one.
    const int wd = inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE);
    if (wd < 0) return false;
    folders_[wd] = folder;
    return true;
  }

  std::vector<std::string> Opened() {
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      const ssize_t length = read(fd_, buffer, sizeof buffer);
      if (length <= 0) break;
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const std::string name = event->len > 0 ? std::string(event->name) : std::string();
        if (event->mask & IN_OPEN) opened_.push_back(folders_[event->wd] + name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return opened_;
  }

 private:
  int fd_;
  std::map<int, std::string> folders_;
  std::vector<std::string> opened_;
};

// Whether `expected` occurs within `actual` in order (other opens may come in between).
bool InOrder(const std::vector<std::string>& expected, const std::vector<std::string>& actual, std::string& missing) {
  std::size_t at = 0;
  for (const std::string& path : expected) {
    while (at < actual.size() && actual[at] != path) ++at;
    if (at == actual.size()) {
      missing = path;
      return false;
    }
    ++at;
  }
  return true;
}

TEST(LoadFileOrder, OpensTheFilesInTheStartUpOrder) {
  FacadeInstallation install;
  const std::string files = install.Files();
  const std::string user = install.LocalDataFiles();
  const std::string defaults = install.DefaultLocalDataFiles();
  const std::string commands = install.ExecutableFolder() + "CommandInfos_EN.xml";
  const std::vector<std::string> expected{
      files + "Colors.xml",
      files + "BlackBackColors.xml",
      files + "Widths.xml",
      files + "Patterns_EN.xml",
      files + "HatchStyles_EN.xml",
      files + "TilePattern_EN.xml",
      install.Cursors(),
      files + "RGBColorName_EN.xml",
      files + "ValueLists.xml",
      files + "ValueLists_CN.xml",
      files + "ValueLists_EN.xml",
      files + "Names_EN.xml",
      files + "DefaultLayerNames_EN.xml",
      files + "EntityInfos_EN.xml",
      files + "PropertyInfos_EN.xml",
      files + "PropertyPartsOrder.xml",
      commands,
      commands,
      files + "ToolTipInfos_EN.xml",
      files + "PurposeList_EN.xml",
      files + "SizeTable.xml",
      files + "SizeTableM.xml",
      files + "SizeTableM2.xml",
      files + "RouteInfomationFormatList_EN.xml",
      files + "CalculationTables.xml",
      defaults + "Parameters.xml",
      user + "Parameters.xml",
      files + "IfcEntityInfos.xml",
      files + "Ifc4.0EntityInfos.xml",
      files + "UBoltSizeTable.xml",
      install.ProgramFiles() + "PartAttributeJudgeTable.xml",
      defaults + "DebugFlags.xml",
      user + "DebugFlags.xml",
      defaults + "WeightSettings.xml",
      files + "StemTable.csv",
      user + "SpotPartsTreeLanguagePack.xml",
  };
  const std::set<std::string> folders{files, user, defaults, install.ExecutableFolder(), install.ProgramFiles(),
                                      install.Cursors()};
  for (const std::string& path : expected)
    if (!folders.count(path)) FacadeInstallation::Write(path, "unreadable on purpose");
  install.Root().Folder("Install/Cursors");
  const std::vector<std::string> firstUse{files + "DiDoduri_EN.xml", files + "RouteConnectInfos_EN.xml",
                                          files + "AggregateInfos_EN.xml", files + "SpotPartsComboBoxValue.xml",
                                          files + "LayerInitialInfo_EN.xml", user + "AggregateFiles.dat",
                                          install.ProgramFiles() + "SystemDesignSymbolConvertTable.xml"};
  for (const std::string& path : firstUse) FacadeInstallation::Write(path, "read on first use only");

  OpenRecorder recorder;
  ASSERT_TRUE(recorder.Ok()) << "inotify: " << errno;
  for (const std::string& folder : folders) ASSERT_TRUE(recorder.Watch(folder)) << folder;
  Load();
  const std::vector<std::string> opened = recorder.Opened();

  std::string missing;
  EXPECT_TRUE(InOrder(expected, opened, missing)) << "not opened in order: " << missing;
  // The first-use files stay closed at start-up.
  for (const std::string& path : firstUse) EXPECT_EQ(std::count(opened.begin(), opened.end(), path), 0) << path;
}

}  // namespace
}  // namespace Halvex::Application
