/*
 * Loads reference data when it is first asked for and keeps it in the facade state, so later calls
 * share the same object. Each accessor tests its field, builds and reads the object while the
 * field is still empty, and stores it last. File names are appended directly to the folder strings
 * from Directories, which therefore have to end with a separator. A file changed on disk after the
 * first call is not seen through an object that is already stored.
 */
#include "halvex/application/application/LazyReferenceData.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "application/core/FacadeState.h"
#include "halvex/application/application/UserInformation.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

Detail::FacadeData& D() { return Detail::FacadeState(); }

// The field's object, made and loaded from the path on first use. The object is kept whether
// or not the file was read, so a missing file is not looked for again.
template <class T>
std::shared_ptr<T> LoadOnce(std::shared_ptr<T>& field, const std::string& path) {
  if (!field) {
    auto object = std::make_shared<T>();
    object->Load(path);
    // Stored only after Load returns: if it throws, the field stays empty and the next call tries
    // again.
    field = std::move(object);
  }
  return field;
}

}  // namespace

std::shared_ptr<Tools::CEQPurposeList> CEQPurposeList() {
  return LoadOnce(D().ceqPurposeList, Directories::Files() + "DiDoduri_EN.xml");
}

std::shared_ptr<Tools::RouteConnectInfos> RouteConnectInfos() {
  return LoadOnce(D().routeConnectInfos, Directories::Files() + "RouteConnectInfos_EN.xml");
}

std::shared_ptr<Tools::AggregateInfos> AggregateInfos() {
  return LoadOnce(D().aggregateInfos, Directories::Files() + "AggregateInfos_EN.xml");
}

std::shared_ptr<Tools::AggregateFiles> AggregateFiles() {
  if (!D().aggregateFiles) {
    auto files = std::make_shared<Tools::AggregateFiles>();
    // AggregateInfos() loads its own object here if nobody has asked for it yet, so the files get
    // their infos in either order of calls.
    files->Load(Directories::LocalDataFiles() + "AggregateFiles.dat", AggregateInfos());
    D().aggregateFiles = std::move(files);
  }
  return D().aggregateFiles;
}

// Replaces the stored object without reading anything; passing null empties the field, and the
// next AggregateFiles() reads the file again.
void SetAggregateFiles(std::shared_ptr<Tools::AggregateFiles> aggregateFiles) {
  D().aggregateFiles = std::move(aggregateFiles);
}

std::shared_ptr<Tools::DesignSymbolConvertTable> DesignSymbolConvertTable() {
  return LoadOnce(D().designSymbolConvertTable,
                  Directories::Parts::ProgramFiles() + "SystemDesignSymbolConvertTable.xml");
}

std::shared_ptr<Tools::SpotPartsComboBoxValue> SpotPartsComboBoxValue() {
  return LoadOnce(D().spotPartsComboBoxValue, Directories::Files() + "SpotPartsComboBoxValue.xml");
}

std::shared_ptr<Tools::LayersInitialInfo> LayersInitialInfo() {
  // The default layer names are taken as they stand at the first call. Load sets them in its step
  // 14, so a first call before that builds the object without them, and it is then kept.
  if (!D().layersInitialInfo)
    D().layersInitialInfo =
        std::make_shared<Tools::LayersInitialInfo>(Directories::Files() + "LayerInitialInfo_EN.xml", D().defaultLayerNames);
  return D().layersInitialInfo;
}

std::shared_ptr<Tools::SettingsProvider> LayersInitialInfoForSpotParts() {
  return LoadOnce(D().layersInitialInfoForSpotParts, Directories::Files() + "SpotPartsInitialtLayerNames_EN.xml");
}

// Load fills the same field in its step 39, so the table is read here only when asked for earlier,
// and Load then replaces that one. LoadCSV takes the folder, not a file name.
std::shared_ptr<Tools::StemTable> StemTable() {
  if (!D().stemTable) {
    auto table = std::make_shared<Tools::StemTable>();
    table->LoadCSV(Directories::Files());
    D().stemTable = std::move(table);
  }
  return D().stemTable;
}

std::shared_ptr<Tools::InternetInfos> InternetInfos() {
  if (!D().internetInfos) {
    const std::string folder = UserUpdateDataFolder();
    std::error_code ignored;  // a folder that cannot be made leaves the file unreadable, no more
    std::filesystem::create_directories(OS::PathFromUtf8(folder), ignored);
    // Unlike the Directories folders above, this one gets its separator here before the file name.
    D().internetInfos =
        std::make_shared<Tools::InternetInfos>(folder + std::string(OS::PathSeparatorText) + "InternetInfos.txt");
  }
  return D().internetInfos;
}

std::shared_ptr<Tools::NotifyUpdateInfo> NotifyUpdateInfo() {
  if (!D().notifyUpdateInfo) {
    auto info = std::make_shared<Tools::NotifyUpdateInfo>(Directories::VanduCommonData() + "UpdateInfo");
    // The constructor is given the path, but the settings are read by this separate call, made
    // before the object is shared.
    info->LoadSetting();
    D().notifyUpdateInfo = std::move(info);
  }
  return D().notifyUpdateInfo;
}

}  // namespace Halvex::Application
