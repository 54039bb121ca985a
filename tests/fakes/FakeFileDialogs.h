#pragma once
// File dialogs that play a user: each showing offers the scripted choices one after the
// other, as if the user confirmed each in turn, until one is accepted by the file-accept
// handlers (result OK) or none is left (result Cancel).

#include <string>
#include <vector>

#include "halvex/tools/host/FileDialog.h"

namespace Halvex::Fakes {

template <class Base>
class ScriptedFileDialog : public Base {
 public:
  // One entry per confirmation; each entry is the list of paths chosen that time.
  std::vector<std::vector<std::string>> choices;
  std::vector<Tools::IWin32Window*> owners;
  int confirmations = 0;

  Tools::DialogResult ShowDialog(Tools::IWin32Window* owner) override {
    owners.push_back(owner);
    for (const std::vector<std::string>& choice : choices) {
      this->SetFileNames(choice);
      ++confirmations;
      if (this->OnFileOk()) return Tools::DialogResult::OK;
    }
    return Tools::DialogResult::Cancel;
  }
};

using FakeOpenFileDialog = ScriptedFileDialog<Tools::OpenFileDialog>;
using FakeSaveFileDialog = ScriptedFileDialog<Tools::SaveFileDialog>;

}  // namespace Halvex::Fakes
