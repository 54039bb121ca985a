#pragma once
// Small icons drawn at run time because they show a colour or a state chosen then: the swatch
// of a layer colour, the tab of a layout, a folder in a colour and the three check box states.
// Each is 16 logical pixels square at the device resolution (DpiHelper::ToDevice(16) pixels),
// drawn once on first request and kept in the icon cache until Images::Initialize empties it;
// later changes of the colour table do not redraw it. The images are shared: callers must not
// change them. Before Images::Initialize every request draws a new, uncached icon (and there
// is no stored folder icon to paint yet). Used from the user-interface thread.
//
// Cache keys are "{pixels}:{name}" with the name lower-cased: layercolor({col}),
// layouttab({col}), foldercolor({col}) and checkbox({state}), col in unsigned decimal.

#include <cstdint>
#include <memory>

#include "halvex/application/images/CheckState.h"
#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/host/ImageList.h"

namespace Halvex::Application {

class GeneratedIcons {
 public:
  GeneratedIcons() = delete;

  // A black frame filled with the colour of pen colour number col of Application::Colors();
  // hollow when the table has no such entry.
  static std::shared_ptr<Tools::Bitmap> GetColorIcon(uint32_t col);
  // A sheet with a turned-down corner filled with the ARGB colour col (0 gives white).
  static std::shared_ptr<Tools::Bitmap> GetLayoutIcon(uint32_t col);
  // The stored icon "Folder" with its tab and body painted in col (premultiplied ARGB); null,
  // and cached as null, when there is no stored folder icon.
  static std::shared_ptr<Tools::Bitmap> GetFolderIcon(uint32_t col);
  // The standard check box glyph of the state (normal look), centred.
  static std::shared_ptr<Tools::Bitmap> GetCheckBoxIcon(CheckState state);
  // A new list of the three check box icons under "Unchecked", "Checked" and "Indeterminate",
  // so that an item's image index is its CheckState value.
  static Tools::ImageList CreateCheckBoxIconList();
};

}  // namespace Halvex::Application
