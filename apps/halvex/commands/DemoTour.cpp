/*
 * Shows the library's services one after another, each step calling the real interface and
 * printing what came back. The steps share the host window, where messages and tool tips arrive,
 * the output folder for archives and icons, and a summary that some of them extend for the caller
 * to print at the end. They need a started Session, because they use its terminal services and the
 * loaded settings. Changes made only for show, such as the debug flags, are put back, but the
 * changed undo setting stays.
 */
#include "commands/DemoTour.h"

#include <filesystem>

#include "Utf8Path.h"
#include "commands/FileSnapshot.h"
#include "commands/MachineReport.h"
#include "commands/PathList.h"
#include "commands/Report.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/application/FacadeOperations.h"
#include "halvex/application/feedback/ContextMenu.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/application/feedback/MessageBox.h"
#include "halvex/application/feedback/ModalDialog.h"
#include "halvex/application/feedback/ToolTip.h"
#include "halvex/application/feedback/WaitCursor.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/Zip.h"
#include "halvex/application/images/GeneratedIcons.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/tools/drawing/ImageCodec.h"
#include "halvex/tools/host/HostServices.h"
#include "terminal/TerminalServices.h"

namespace Halvex::Cli {
namespace App = Halvex::Application;
namespace fs = std::filesystem;
using Terminal::Console;
using Terminal::Tone;

namespace {

// The sizes and the relative paths of the files below folder.
std::map<std::string, std::uintmax_t> Contents(const std::string& folder) {
  std::map<std::string, std::uintmax_t> contents;
  // Paths are made relative so that two folders in different places can be compared:
  // /u/Files/a/b.txt below /u/Files becomes a/b.txt. Only the size is kept from each stamp, so
  // times play no part in the comparison.
  for (const auto& [path, stamp] : TakeSnapshot(folder))
    contents[OS::GenericUtf8FromPath(OS::PathFromUtf8(path).lexically_relative(OS::PathFromUtf8(folder)))] = stamp.Size;
  return contents;
}

}  // namespace

void DemoTour::Paths() {
  Heading("Paths (Directories)");
  // The ones a host uses most; `halvex paths` lists every getter.
  const char* wanted[] = {"Startup", "Files", "DefaultLocalDataFiles", "LocalDataFiles", "Temporary",
                          "CommonData", "AutoBackup", "Images::Icons", "Parts::Program", "Parts::Common"};
  std::vector<std::pair<std::string, std::string>> rows;
  // The table is the outer loop, so rows appear in its order and not in that of the list above. A
  // wanted name that the table lacks simply gives no row.
  for (const auto& row : DirectoryTable())
    for (const char* name : wanted)
      if (row.first == name) rows.push_back(row);
  Rows(rows, Tone::Path);
}

void DemoTour::Machine() {
  Heading("Machine report (MachineInfo, MachineSpec)");
  PrintMachineReport();
}

void DemoTour::Settings() {
  Heading("Settings through a snapshot (LocalSettingsData::GetData / SetData)");
  const std::string key = "StaticSettings.UndoMaxCount";
  // Copied now, because SetData overwrites the static value and both the row and the summary need
  // the old one.
  const int32_t before = App::StaticSettings::UndoMaxCount;
  std::shared_ptr<Tools::LocalSettingsData> data = App::LocalSettingsData::GetData(false);
  Row("StaticSettings::UndoMaxCount", std::to_string(before));
  Row("snapshot " + key, data->LocalSettings->Item(key).value_or("(missing)"));
  // This changes the snapshot only; SetData below carries it to the static setting. A value of 50
  // would be shown as 50 first and as 60 afterwards.
  data->LocalSettings->SetInt32(key, before + 10);
  App::LocalSettingsData::SetData(*data, false, false);
  // Read again from the static setting rather than from the snapshot, so the row shows what really
  // arrived.
  Row("after SetData", std::to_string(App::StaticSettings::UndoMaxCount), 26, Tone::Good);
  summary_.push_back("UndoMaxCount " + std::to_string(before) + " -> " +
                     std::to_string(App::StaticSettings::UndoMaxCount) +
                     (App::Info::RunModeIsNormal() ? " (saved at shut-down to the user's Settings.xml)"
                                                   : " (not saved: only the normal run mode saves)"));
}

void DemoTour::Messages() {
  Heading("Messages on the message bar, every level (Message)");
  if (App::Info::RunModeIsBatch()) Console::Line(Tone::Dim, "  (batch run mode: the library drops every message)");
  App::Message::Error("An error the user must see");
  App::Message::Warning("A warning");
  App::Message::Information("Information, with the bar brought into view", true);
  App::Message::Normal("A normal line: {0} files checked in {1}",
                       {App::FormatArgument(42), App::FormatArgument("0.3 s")});
  // Debug texts appear only while the debug flags are on.
  const std::shared_ptr<Tools::DebugFlags> flags = App::DebugFlags();
  // The flags may be absent, in which case they are neither switched on nor restored. Otherwise
  // the earlier state is remembered, so that this step does not leave debug output on for the
  // later ones.
  const bool wasOn = flags && flags->Enabled();
  if (flags) flags->SetEnabled(true);
  App::Message::Debug("A debug text, shown because the debug flags are on for this step");
  if (flags) flags->SetEnabled(wasOn);
  // The stock merges equal texts and reports each once.
  App::Message::Stock::Warning("A stocked warning, stocked twice");
  App::Message::Stock::Warning("A stocked warning, stocked twice");
  App::Message::Stock::Information("A stocked note");
  // The three stocked calls hold two different texts, so the flush reports two messages.
  App::Message::Stock::Flush();

  Heading("A message box (MessageBox)");
  const Tools::DialogResult answer =
      App::MessageBox::ShowQuestionYesNo("Did the message bar show five levels?", "halvex demo");
  // Any answer other than Yes or No is shown as Cancel.
  Row("answer", answer == Tools::DialogResult::Yes ? "Yes" : answer == Tools::DialogResult::No ? "No" : "Cancel");
  int total = 0;
  // Totals what the window counted and not the calls made above, so messages the library dropped
  // in batch mode are not included.
  for (const auto& [level, count] : window_.Messages().Counts()) total += count;
  summary_.push_back(std::to_string(total) + " messages reached the message bar");
}

void DemoTour::HostWindow() {
  Heading("The host window (commands, modal dialogs, tool tips, cursor, menus)");
  // The library asks the host to open its settings dialog by a command.
  App::ShowOptionSettingsDialog("General", "Undo");

  // A modal dialog: registered while shown, its bounds restored from and saved to the parameters.
  Terminal::TerminalForm dialog("OptionsDialog", "Options", 2);
  // Given before the dialog is shown, so that there are bounds to keep when it closes.
  dialog.SetBounds({120, 80, 480, 360});
  const Tools::DialogResult result = App::ModalDialog::Show(dialog, "OptionsDialog", true);
  const std::shared_ptr<Tools::SettingsProvider> parameters = App::Parameters();
  // The part after the dollar sign is the name passed to ModalDialog::Show; if one changes, the
  // other must follow or the row finds nothing.
  const std::string key = "ResetableWindowBounds$OptionsDialog";
  Row("dialog answered", result == Tools::DialogResult::OK ? "OK" : "Cancel");
  Row(key, parameters ? parameters->Item(key).value_or("(not kept)") : "(no parameters store)");

  App::ToolTip::Set(dialog, "Options", "Every setting of the program", 0);
  // Tips are looked up by the dialog's name, and the end iterator means that none was kept.
  const auto tip = window_.ToolTips().Tips().find(dialog.Name());
  Row("tool tip kept", tip == window_.ToolTips().Tips().end() ? "(none)" : tip->second);

  {
    // The busy state lasts as long as this object. The enclosing braces end it before the cursor
    // is read a second time, which is what makes the two rows comparable.
    App::WaitCursor::Section busy;
    const std::shared_ptr<Tools::CursorHost> cursor = Tools::HostServices::Cursor();
    Row("cursor while busy", cursor ? cursor->Current().Name : "(no cursor service)");
  }
  const std::shared_ptr<Tools::CursorHost> cursor = Tools::HostServices::Cursor();
  Row("cursor afterwards", cursor ? cursor->Current().Name : "(no cursor service)");

  App::ContextMenu::Show(std::make_shared<Terminal::TerminalContextMenu>("Edit"), dialog, Tools::Point{10, 20});
}

void DemoTour::ZipRoundTrip() {
  Heading("ZIP round trip with progress (Zip)");
  // Used as a prefix for Settings.xml further down, so it has to end in a separator.
  const std::string source = App::Directories::LocalDataFiles();
  const std::string archive = out_ + "user-files.zip";
  const std::string extracted = out_ + "user-files/";
  App::Zip::Compress(source, archive, "", "Compressing the user's files", 0, 100, false, false);
  App::Zip::Decompress(archive, extracted, "", "Extracting them again");
  // Both trees are read only after the extraction. Equal means the same relative paths with the
  // same sizes; the bytes themselves are not compared.
  const bool same = Contents(source) == Contents(extracted);
  Row("archive", archive + " (" + std::to_string(fs::file_size(OS::PathFromUtf8(archive))) + " bytes)", 26, Tone::Path);
  Row("extracted copy", same ? "identical file list and sizes" : "DIFFERS from the source",
      26, same ? Tone::Good : Tone::Error);

  // With a password, the wrong one is refused and nothing is extracted.
  const std::string locked = out_ + "user-files-locked.zip";
  App::Zip::Compress(source, locked, "secret", "", 0, 100, false, false);
  try {
    // The row after this call is reached only if the wrong password was accepted. A PasswordError
    // is the expected outcome, and any other exception ends the demo.
    App::Zip::Decompress(locked, out_ + "never/", "wrong", "");
    Row("wrong password", "accepted?!", 26, Tone::Error);
  } catch (const App::Zip::PasswordError& e) {
    Row("wrong password", std::string("refused: ") + e.what(), 26, Tone::Good);
  }

  // A file as zlib-compressed Base64 text and back.
  std::string base64;
  const std::string settings = source + "Settings.xml";
  // When the file cannot be compressed the row is left out and the tour goes on.
  if (App::Zip::CompressZlib(settings, base64)) {
    const std::vector<uint8_t> back = App::Zip::DecompressZlib(base64);
    // The three sizes let the reader compare the first with the last. Base64 uses four characters
    // for three bytes, so 300 compressed bytes become 400 characters.
    Row("zlib of Settings.xml", std::to_string(fs::file_size(OS::PathFromUtf8(settings))) + " bytes -> " +
                                    std::to_string(base64.size()) + " Base64 characters -> " +
                                    std::to_string(back.size()) + " bytes");
  }
  // Speaks for the plain archive only; the password and zlib steps have just their rows.
  summary_.push_back(std::string("ZIP round trip: ") + (same ? "identical" : "different"));
}

void DemoTour::Icons() {
  Heading("Icons written as PNG files (Images, GeneratedIcons)");
  const std::string folder = out_ + "icons/";
  fs::create_directories(OS::PathFromUtf8(folder));
  int written = 0;
  // Shared by all the icons below. A missing image gives a warning row and is not counted, so one
  // absent icon does not stop the rest.
  auto write = [&](const std::string& name, const std::shared_ptr<Tools::Bitmap>& image) {
    if (!image) {
      Row(name, "(none)", 26, Tone::Warning);
      return;
    }
    const std::string path = folder + name + ".png";
    Tools::EncodeImageFile(*image, Tools::ImageFormat::Png, path);
    Row(name, std::to_string(image->Width()) + "x" + std::to_string(image->Height()) + "  " + path, 26, Tone::Path);
    ++written;
  };
  for (const char* key : {"Open", "Save", "Pipe"})
    for (const uint32_t dpi : {96u, 144u})
      write(std::string(key) + "-16@" + std::to_string(dpi), App::Images::GetIcon(dpi, 16, key));
  write("Folder-32@96", App::Images::GetIcon(96, 32, "Folder"));
  write("layercolor-1", App::GeneratedIcons::GetColorIcon(1));
  write("layouttab", App::GeneratedIcons::GetLayoutIcon(0xFF3366CCu));
  write("foldercolor", App::GeneratedIcons::GetFolderIcon(0xFFE0A020u));
  write("checkbox-checked", App::GeneratedIcons::GetCheckBoxIcon(App::CheckState::Checked));
  summary_.push_back(std::to_string(written) + " icons written to " + folder);
}

}  // namespace Halvex::Cli
