// Application::Load: every reference data object created anew and loaded, in a fixed order
// that later steps rely on (the tool tips take the command set, the parts options and the
// opacity settings read the parameters, the language choice reads the local settings and the
// language pack). The numbers are the steps' places in that order.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "application/core/DeviceDpi.h"
#include "application/core/UserFiles.h"
#include "application/files/FolderReplace.h"
#include "application/core/FacadeState.h"
#include "application/application/IconViewsSeam.h"
#include "application/core/StepObserver.h"
#include "application/application/SpotPartsLocks.h"
#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/PartsOptionSettings.h"
#include "halvex/os/FileSystem.h"
#include "halvex/tools/host/HostServices.h"

namespace Halvex::Application {
namespace {

using Detail::Sequence;

void Step(int step, const std::string& source) { Detail::NotifyStep(Sequence::Load, step, source); }

// A new document loaded from one file; whether the file was read does not matter here: a
// document that could not read its file stays as its constructor made it.
template <class T>
std::shared_ptr<T> LoadedFrom(int step, const std::string& path) {
  Step(step, path);
  auto object = std::make_shared<T>();
  object->Load(path);
  return object;
}

std::shared_ptr<Tools::SettingsProvider> StoreFrom(int step, const std::string& path) {
  Step(step, path);
  auto store = std::make_shared<Tools::SettingsProvider>();
  store->Load(path);
  return store;
}

std::shared_ptr<Tools::CommandInfos> CommandSetFrom(int step, const std::vector<std::string>& optionWords) {
  Step(step, "CommandInfos_EN.xml");
  auto commandInfos = std::make_shared<Tools::CommandInfos>();
  // Each set reads its own stream; a missing resource gives a set without entries.
  const std::unique_ptr<std::istream> stream = OpenCommandInfosResource();
  commandInfos->Load(stream.get(), optionWords);
  return commandInfos;
}

constexpr const char* packMessage =
    "The holder which I specified in a destination of the member pack is not found.\n"
    "The setting of the member pack is replaced by off.";

// The language pack, switched off and saved when a destination it names does not exist, so
// the next start does not ask again. The box goes straight to the host's message box service
// (every run mode); without one installed, only the switching off happens.
std::shared_ptr<Tools::SpotPartsTreeLanguagePack> LanguagePackFrom(int step, const std::string& path) {
  Step(step, path);
  auto pack = std::make_shared<Tools::SpotPartsTreeLanguagePack>();
  // The user's own file, saved back below: a damaged one is set aside before that.
  Detail::LoadGuardedBytes(path, [&](std::string& bytes) { return pack->LoadBytes(bytes); });
  if (!pack->CreateItems()) {
    if (const auto messageBox = Tools::HostServices::MessageBox())
      messageBox->Show(nullptr, packMessage, Info::ProductShortName().value_or(std::string()),
                       Tools::MessageBoxButtons::OK, Tools::MessageBoxIcon::Error,
                       Tools::MessageBoxDefaultButton::Button1, Tools::MessageBoxOptions::None);
    pack->Enabled = false;
    Detail::SaveUserFile(*pack, path);
  }
  return pack;
}

constexpr const char* languageKey = "Application.SpotPartsTreeLanguage";

}  // namespace

void Load() {
  Detail::FacadeData& d = Detail::FacadeState();
  const std::string files = Directories::Files();
  const std::string localDataFiles = Directories::LocalDataFiles();
  const std::string defaultLocalDataFiles = Directories::DefaultLocalDataFiles();
  const std::string programFiles = Directories::Parts::ProgramFiles();

  // A restore killed while it swapped the user's folder leaves it under a side name: it is put
  // back first. Saves killed midway leave their temporaries in the folder; they go before
  // anything (the backup of that folder among them) can take them for data.
  Detail::RecoverFolder(Detail::RealFolder(Directories::LocalData() + "Files"));
  OS::RemoveStaleTemporaries(localDataFiles, true);

  d.colors = LoadedFrom<Tools::Colors>(1, files + "Colors.xml");
  d.blackBackColors = LoadedFrom<Tools::Colors>(2, files + "BlackBackColors.xml");
  d.widths = LoadedFrom<Tools::Widths>(3, files + "Widths.xml");
  d.patterns = LoadedFrom<Tools::Patterns>(4, files + "Patterns_EN.xml");
  d.hatchStyles = LoadedFrom<Tools::HatchStyles>(5, files + "HatchStyles_EN.xml");
  d.tilePatterns = LoadedFrom<Tools::TilePatterns>(6, files + "TilePattern_EN.xml");
  {
    const std::string folder = Directories::Cursors();
    Step(7, folder);
    auto cursors = std::make_shared<Tools::Cursors>();
    cursors->Load(folder);
    d.cursors = std::move(cursors);
  }
  Step(8, std::string());
  Detail::CreateIconViews(d);
  d.rgbColorNames = LoadedFrom<Tools::RGBColorNames>(9, files + "RGBColorName_EN.xml");
  d.valueLists_JP = LoadedFrom<Tools::ValueLists>(10, files + "ValueLists.xml");
  d.valueLists_CN = LoadedFrom<Tools::ValueLists>(11, files + "ValueLists_CN.xml");
  d.valueLists_EN = LoadedFrom<Tools::ValueLists>(12, files + "ValueLists_EN.xml");
  d.names = StoreFrom(13, files + "Names_EN.xml");
  d.defaultLayerNames = StoreFrom(14, files + "DefaultLayerNames_EN.xml");
  d.entityInfos = LoadedFrom<Tools::EntityInfos>(15, files + "EntityInfos_EN.xml");
  d.propertyInfos = LoadedFrom<Tools::PropertyInfos>(16, files + "PropertyInfos_EN.xml");
  d.propertyPartsOrder = LoadedFrom<Tools::PropertyPartsOrder>(17, files + "PropertyPartsOrder.xml");
  d.commandInfos = CommandSetFrom(18, {});
  d.electricCommandInfos = CommandSetFrom(19, {"Electric"});
  d.toolTipInfos = LoadedFrom<Tools::ToolTipInfos>(20, files + "ToolTipInfos_EN.xml");
  // The normal set, also in the electric mode.
  d.toolTipInfos->CommandInfos = d.commandInfos;
  d.purposeList = LoadedFrom<Tools::PurposeList>(21, files + "PurposeList_EN.xml");
  d.sizeTable = LoadedFrom<Tools::SizeTable>(22, files + "SizeTable.xml");
  d.sizeTableM = LoadedFrom<Tools::SizeTable>(23, files + "SizeTableM.xml");
  d.sizeTableM2 = LoadedFrom<Tools::SizeTable>(24, files + "SizeTableM2.xml");
  d.routeInfomationFormats =
      LoadedFrom<Tools::RouteInfomationFormats>(25, files + "RouteInfomationFormatList_EN.xml");
  Step(26, files);
  d.calculationTables = std::make_shared<Tools::CalculationTables>(files, localDataFiles, files);
  {
    // Defaults first, then the user's keys over them.
    auto parameters = std::make_shared<Tools::SettingsProvider>(Detail::DeviceDpi());
    Step(27, defaultLocalDataFiles + "Parameters.xml");
    parameters->Load(defaultLocalDataFiles + "Parameters.xml");
    const std::string user = localDataFiles + "Parameters.xml";
    Step(27, user);
    // Written back at shut-down: a damaged file is set aside first, never replaced.
    Detail::LoadGuardedBytes(user, [&](std::string& bytes) { return parameters->LoadBytes(bytes); });
    d.parameters = std::move(parameters);
  }
  Step(28, "Parameters");
  PartsOptionSettings::Load(*d.parameters);
  {
    Step(29, "Parameters");
    auto opacity = std::make_shared<Tools::EntityTypeOpacitySetting>();
    opacity->Load(*d.parameters);
    d.entityTypeOpacitySetting = std::move(opacity);
  }
  Step(30, std::string());
  d.temporaryParameters = std::make_shared<Tools::SettingsProvider>(Detail::DeviceDpi());
  {
    auto dictionary = std::make_shared<Tools::IfcEntityInfosDic>();
    const std::pair<Tools::IfcSchemaVersionInfo::Versions, const char*> entries[] = {
        {Tools::IfcSchemaVersionInfo::Versions::IFC2x3, "IfcEntityInfos.xml"},
        {Tools::IfcSchemaVersionInfo::Versions::IFC4, "Ifc4.0EntityInfos.xml"},
    };
    for (const auto& [version, fileName] : entries) {
      Step(31, files + fileName);
      if (const auto table = dictionary->Item(version)) table->Load(files + fileName);
    }
    d.ifcEntityInfosDic = std::move(dictionary);
  }
  d.uBoltSizeTable = LoadedFrom<Tools::UBoltSizeTable>(32, files + "UBoltSizeTable.xml");
  d.partAttributeJudgeTable =
      LoadedFrom<Tools::PartAttributeJudgeTable>(33, programFiles + "PartAttributeJudgeTable.xml");
  {
    auto debugFlags = std::make_shared<Tools::DebugFlags>();
    Step(34, defaultLocalDataFiles + "DebugFlags.xml");
    debugFlags->Load(defaultLocalDataFiles + "DebugFlags.xml");
    const std::string user = localDataFiles + "DebugFlags.xml";
    Step(34, user);
    Detail::LoadGuardedBytes(user, [&](std::string& bytes) { return debugFlags->LoadBytes(bytes); });
    d.debugFlags = std::move(debugFlags);
  }
  // The installation's weights only; the user's copy belongs to the local settings.
  d.customSizeDefaultWeightSettings =
      LoadedFrom<Tools::WeightSettings>(35, defaultLocalDataFiles + "WeightSettings.xml");
  // Steps 36 to 38: filled from the local settings by step 40.
  Step(36, std::string());
  d.steelSizeTable = std::make_shared<Tools::SteelSizeTable>();
  d.lightGaugeSteelSizeTable = std::make_shared<Tools::LightGaugeSteelSizeTable>();
  d.shadingSettings = std::make_shared<Tools::ShadingSettings>();
  d.hiddenLineSettings = std::make_shared<Tools::HiddenLineSettings>();
  Step(37, std::string());
  {
    auto aroundView = std::make_shared<Tools::AutoHiddenLineSettings>();
    aroundView->SetDefaultForAroundView();
    d.aroundViewAutoHiddenLineSettings = std::move(aroundView);
  }
  Step(38, std::string());
  d.interferenceSettings = std::make_shared<Tools::InterferenceSettings>();
  d.partsSearchSettings = std::make_shared<Tools::PartsSearchSettings>();
  d.sleeveSettings = std::make_shared<Tools::SleeveSettings>();
  d.textFormatSetting = std::make_shared<Tools::TextFormatSettings>();
  d.measureStyleSettings = std::make_shared<Tools::MeasureStyleSettings>();
  d.oSnapSettings = std::make_shared<Tools::OSnapSettings>();
  d.sleeveOuterDiameterSettings = std::make_shared<Tools::SleeveOuterDiameterSettings>();
  {
    Step(39, files);
    auto stemTable = std::make_shared<Tools::StemTable>();
    stemTable->LoadCSV(files);
    d.stemTable = std::move(stemTable);
  }
  Step(40, "LocalSettingsData");
  LocalSettingsData::Load();
  LocalSettingsData::ToStatic();
  d.spotPartsTreeLanguagePack =
      LanguagePackFrom(41, localDataFiles + "SpotPartsTreeLanguagePack.xml");
  {
    Step(42, languageKey);
    const auto settings = LocalSettingsData::Settings();
    Tools::SpotPartsTreeLanguage language = Tools::SpotPartsTreeLanguage::English;
    if (settings) language = settings->GetEnum(languageKey, Tools::SpotPartsTreeLanguage::English);
    if (!d.spotPartsTreeLanguagePack->IsEnableLanguagePack(language))
      language = Tools::SpotPartsTreeLanguage::English;
    d.spotPartsTreeLanguage = language;
  }
  {
    Step(43, "LocalSettingsData");
    auto sharing = std::make_shared<Tools::SharingSettings>(false);
    if (const auto settings = LocalSettingsData::Settings()) sharing->Load(*settings);
    d.sharingSettings = std::move(sharing);
  }
  Step(44, std::string());
  Detail::CreateSpotPartsLocks();
}

}  // namespace Halvex::Application
