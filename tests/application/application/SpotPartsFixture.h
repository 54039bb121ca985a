/*
 * Gives a test its own folders, language pack and sharing settings, and publishes them in the
 * process-wide state that the tree accessors read. SetUp installs a fake system, points
 * Directories at subfolders of temp_, stores the pack and the settings in FacadeState, hooks log_
 * to the load observer and creates the locks. A test then writes small catalogues through the path
 * helpers, calls the accessors and compares log_ with the paths it expects. FacadeState holds the
 * same objects as pack_ and sharing_, so a change made through them reaches the code under test at
 * once.
 */
#pragma once
// A catalogue set-up in a temporary folder: directories, language pack, shared parts folder,
// and a record of every catalogue file the trees read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "application/core/FacadeState.h"
#include "application/application/SpotPartsLoadObserver.h"
#include "application/application/SpotPartsLocks.h"
#include "fakes/FakeSystem.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/System.h"
#include "halvex/tools/reference/SharingSettings.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "support/TempDir.h"
#include "halvex/os/Utf8Path.h"

namespace SpotPartsTesting {

using Halvex::Application::Directories;
using Halvex::Tools::SharingSettings;
using Halvex::Tools::SpotPartsTreeLanguage;
using Halvex::Tools::SpotPartsTreeLanguagePack;
using Halvex::Tools::SpotPartsTreeLanguagePackItem;

// Paths passed to SpotPartsTree::Load, from any thread.
class LoadLog {
 public:
  void Record(const std::string& path) {
    std::lock_guard<std::mutex> guard(mutex_);
    paths_.push_back(path);
  }
  // Returns a copy made under the lock, so a caller can walk through it while other threads go on
  // recording.
  std::vector<std::string> Paths() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return paths_;
  }
  // Loses the order but keeps repeats: reads of a, b, a give a=2 and b=1. A path that was not read
  // has no entry, so count() gives 0 for it.
  std::map<std::string, int> Counts() const {
    std::lock_guard<std::mutex> guard(mutex_);
    std::map<std::string, int> counts;
    for (const auto& path : paths_) ++counts[path];
    return counts;
  }
  void Clear() {
    std::lock_guard<std::mutex> guard(mutex_);
    paths_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
};

// An output stream does not create folders, so the parents are made first. A failed ASSERT leaves
// this function but not its caller, which runs on with the failure recorded.
inline void WriteText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(Halvex::OS::PathFromUtf8(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

// One catalogue file with one top node per name.
inline std::string TreeXml(const std::vector<std::string>& nodeNames) {
  // Names go in unescaped, so they must not hold quotes, ampersands or angle brackets. An empty
  // list gives a valid root without nodes.
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SpotPartsTree format=\"1\">";
  for (const auto& name : nodeNames) xml += "<Node name=\"" + name + "\"/>";
  return xml + "</SpotPartsTree>\n";
}

class SpotPartsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Halvex::OS::InstallSystem(std::make_shared<Halvex::Fakes::FakeSystem>());
    Directories::Initialize(temp_.Folder("app"), temp_.Folder("local"), temp_.Folder("common"), temp_.Folder("tmp"));

    pack_ = std::make_shared<SpotPartsTreeLanguagePack>();
    pack_->Enabled = true;
    // Each item holds the language, its own enabled flag, its folder and its file names; the trees
    // read the files in the order listed here.
    pack_->SetItem({SpotPartsTreeLanguage::Japanese, true, temp_.Folder("jp"), {"Jp1.xml", "Jp2.xml"}});
    pack_->SetItem({SpotPartsTreeLanguage::Chinese, true, temp_.Folder("cn"), {"Cn1.xml"}});
    pack_->SetItem({SpotPartsTreeLanguage::English, true, temp_.Folder("en"), {"En1.xml", "En2.xml"}});
    Halvex::Application::Detail::FacadeState().spotPartsTreeLanguagePack = pack_;

    sharing_ = std::make_shared<SharingSettings>();
    sharedFolder_ = temp_.Folder("shared");
    sharing_->SetSharingModeParts(true);
    sharing_->SetPartsDirectory(sharedFolder_);
    Halvex::Application::Detail::FacadeState().sharingSettings = sharing_;

    Halvex::Application::Detail::SetSpotPartsLoadObserver([this](const std::string& path) { log_.Record(path); });
    // Load creates the locks too; doing it here lets a test call the accessors without running
    // Load.
    Halvex::Application::Detail::CreateSpotPartsLocks();
  }

  // The observer holds a pointer to this fixture, so it has to go before the fixture is destroyed,
  // or a later load would record into a dead log.
  void TearDown() override { Halvex::Application::Detail::SetSpotPartsLoadObserver(nullptr); }

  std::string SystemFile() const { return Directories::Parts::ProgramFiles() + "SpotPartsTree.xml"; }
  // The pack's folder as the pack was given it, joined with the name as the pack joins them.
  std::string PackFile(const char* folder, const char* file) const { return temp_.Folder(folder) + file; }
  std::string LocalFile(const char* file) const { return Directories::Parts::Common() + file; }
  std::string SharedFile(const char* file) const { return sharedFolder_ + file; }
  std::string DefaultMakerFile() const { return Directories::Parts::ProgramDefault() + "SpotPartsTreeMaker.xml"; }

  static void Write(const std::string& path, const std::vector<std::string>& nodeNames) {
    WriteText(path, TreeXml(nodeNames));
  }

  // Every catalogue file of the nine trees, each with one node named after it.
  void WriteAllFiles() {
    // Node names differ from file to file, even where a local and a shared file have the same file
    // name, so a tree's children tell which files it was built from.
    Write(SystemFile(), {"System"});
    Write(PackFile("en", "En1.xml"), {"En1"});
    Write(PackFile("en", "En2.xml"), {"En2"});
    Write(PackFile("jp", "Jp1.xml"), {"Jp1"});
    Write(PackFile("jp", "Jp2.xml"), {"Jp2"});
    Write(PackFile("cn", "Cn1.xml"), {"Cn1"});
    Write(LocalFile("SpotPartsTreeUser.xml"), {"UserLocal"});
    Write(LocalFile("SpotPartsTreeMaker.xml"), {"MakerLocal"});
    Write(LocalFile("SpotPartsTreeUserDesignSymbol.xml"), {"SymbolLocal"});
    Write(SharedFile("SpotPartsTreeUser.xml"), {"UserShared"});
    Write(SharedFile("SpotPartsTreeMaker.xml"), {"MakerShared"});
    Write(SharedFile("SpotPartsTreeUserDesignSymbol.xml"), {"SymbolShared"});
    // Written although the shared maker file exists too, so a test would notice if the default
    // were read without need.
    Write(DefaultMakerFile(), {"MakerDefault"});
  }

  Halvex::Testing::TempDir temp_;
  std::shared_ptr<SpotPartsTreeLanguagePack> pack_;
  std::shared_ptr<SharingSettings> sharing_;
  // Kept apart from sharing_ so that a test can point the settings elsewhere and later put the
  // real folder back.
  std::string sharedFolder_;
  LoadLog log_;
};

}  // namespace SpotPartsTesting
