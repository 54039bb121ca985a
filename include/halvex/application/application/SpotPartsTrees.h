#pragma once
// The spot-parts catalogue: nine trees and an index of each, loaded on first use. These
// accessors may be called from several threads at once; each object is built once under its
// own lock (an index's lock is always taken before its tree's lock). They need the locks that
// Application::Load creates and must not run while Load runs.

#include <memory>

#include "halvex/tools/reference/SpotPartsTree.h"
#include "halvex/tools/reference/SpotPartsTreeItems.h"
#include "halvex/tools/reference/SpotPartsTreeLanguage.h"

namespace Halvex::Application {

// System trees, one per language: the language pack's tree files for that language; the
// English tree reads ProgramFiles + "SpotPartsTree.xml" before them.
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeSystem_JP();
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeSystem_CN();
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeSystem_EN();
// Trees of the user's local parts folder (Directories::Parts::Common).
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeUserLocal();
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeMakerLocal();
// Trees of the shared parts folder; null while that folder cannot be read (tried again on
// the next call). Without a shared maker file the program's default maker tree is read.
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeUserSharing();
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeMakerSharing();
// Design-symbol trees; a file that cannot be read gives one folder "単線記号[部材]".
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeUserDesignSymbolLocal();
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeUserDesignSymbolSharing();

// The index of each tree, built from what the tree accessor returns (also from null).
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsSystem_JP();
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsSystem_CN();
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsSystem_EN();
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsUserLocal();
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsMakerLocal();
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsUserSharing();
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsMakerSharing();
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsUserDesignSymbolLocal();
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsUserDesignSymbolSharing();

// The system tree (index) of a language: Japanese for 0, Chinese for 1, English for 2 and
// for every other value. Without an argument, the English one.
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeSystem(Tools::SpotPartsTreeLanguage language);
std::shared_ptr<Tools::SpotPartsTree> SpotPartsTreeSystem();
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsSystem(Tools::SpotPartsTreeLanguage language);
std::shared_ptr<Tools::SpotPartsTreeItems> SpotPartsTreeItemsSystem();

// Resets drop cached trees and indexes (without locking) and build at once only the index
// named: the three system trees and indexes, then the English index. A dropped tree or index
// is freed as soon as no caller holds it; one a caller holds stays whole.
void ResetSpotPartsSystem();
void ResetSpotPartsUserLocal();
void ResetSpotPartsMakerLocal();
void ResetSpotPartsUserSharing();
void ResetSpotPartsMakerSharing();
void ResetSpotPartsUserDesignSymbolLocal();
void ResetSpotPartsUserDesignSymbolSharing();
// The three shared resets: user, maker, design symbol.
void ResetSpotPartsSharing();
// Drops only the local and shared user indexes; they are built again from the cached trees.
void ResetSpotPartsTreeItems();

}  // namespace Halvex::Application
