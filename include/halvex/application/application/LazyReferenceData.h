#pragma once
// Reference data that start-up does not read: each object is made and loaded on its first
// use and kept from then on, also when its file could not be read (it is not read again).
// Single-threaded, like the rest of the facade's accessors.

#include <memory>

#include "halvex/tools/reference/AggregateFiles.h"
#include "halvex/tools/reference/AggregateInfos.h"
#include "halvex/tools/reference/CEQPurposeList.h"
#include "halvex/tools/reference/DesignSymbolConvertTable.h"
#include "halvex/tools/reference/InternetInfos.h"
#include "halvex/tools/reference/LayersInitialInfo.h"
#include "halvex/tools/reference/NotifyUpdateInfo.h"
#include "halvex/tools/reference/RouteConnectInfos.h"
#include "halvex/tools/reference/SpotPartsComboBoxValue.h"
#include "halvex/tools/reference/StemTable.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Application {

// Files + "DiDoduri_EN.xml".
std::shared_ptr<Tools::CEQPurposeList> CEQPurposeList();
// Files + "RouteConnectInfos_EN.xml".
std::shared_ptr<Tools::RouteConnectInfos> RouteConnectInfos();
// Files + "AggregateInfos_EN.xml".
std::shared_ptr<Tools::AggregateInfos> AggregateInfos();
// LocalDataFiles + "AggregateFiles.dat", filtered by AggregateInfos(). The setter replaces the
// object (nothing is saved).
std::shared_ptr<Tools::AggregateFiles> AggregateFiles();
void SetAggregateFiles(std::shared_ptr<Tools::AggregateFiles> aggregateFiles);
// Parts::ProgramFiles + "SystemDesignSymbolConvertTable.xml".
std::shared_ptr<Tools::DesignSymbolConvertTable> DesignSymbolConvertTable();
// Files + "SpotPartsComboBoxValue.xml".
std::shared_ptr<Tools::SpotPartsComboBoxValue> SpotPartsComboBoxValue();
// Built from Files + "LayerInitialInfo_EN.xml" with the default layer names store of Load.
std::shared_ptr<Tools::LayersInitialInfo> LayersInitialInfo();
// A store read from Files + "SpotPartsInitialtLayerNames_EN.xml".
std::shared_ptr<Tools::SettingsProvider> LayersInitialInfoForSpotParts();
// The table Load read; made and read from Files here only when Load has not run.
std::shared_ptr<Tools::StemTable> StemTable();
// "InternetInfos.txt" in the per-user update folder (created when missing).
std::shared_ptr<Tools::InternetInfos> InternetInfos();
// Directories::VanduCommonData + "UpdateInfo", with its setting read.
std::shared_ptr<Tools::NotifyUpdateInfo> NotifyUpdateInfo();

}  // namespace Halvex::Application
