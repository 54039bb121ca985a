/*
 * Reads the starting attributes of layers from an XML file, once, in the constructor, and finds
 * them by key afterwards. An unreadable file, a root of another name or an invalid layer ends the
 * constructor before the members are filled.
 */
#include "halvex/tools/reference/LayersInitialInfo.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <system_error>

#include "halvex/os/FileSystem.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "tools/documents/XmlFileRoot.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

LayersInitialInfo::LayersInitialInfo(const std::string& path, const std::shared_ptr<SettingsProvider>& defaultLayerNames)
    : path_(path) {
  std::string text;
  try {
    text = OS::ReadFileContents(path);
  } catch (const std::system_error&) {
    return;
  }
  pugi::xml_document document;
  const pugi::xml_node root = XmlFile::ParseWholeFile(text, document, pugi::parse_default, pugi::encoding_utf8);
  if (!root || std::string_view(root.name()) != "LayersInitialInfo") return;
  // Collected apart from layers_, so that a bad third layer does not leave the first two behind.
  std::vector<LayerInitialInfo> layers;
  try {
    for (pugi::xml_node node : root.children("Layer")) {
      LayerInitialInfo layer;
      layer.Key = X::Required(node, "key");
      if (layer.Key.empty()) throw std::invalid_argument("empty layer key");
      std::optional<std::string> name;
      if (defaultLayerNames) name = defaultLayerNames->Item(layer.Key);
      // A missing or empty name in the provider falls back to the key: key "Wall" without a name
      // gives a layer called "Wall".
      layer.Name = name && !name->empty() ? *name : layer.Key;
      // The bounds handed to the reader match int16_t, so the narrowing cast here and in the next
      // two lines keeps the value.
      layer.Color = static_cast<int16_t>(X::OptionalInt(node, "color", 0, INT16_MIN, INT16_MAX));
      layer.Width = static_cast<int16_t>(X::OptionalInt(node, "width", 0, INT16_MIN, INT16_MAX));
      layer.Pattern = static_cast<int16_t>(X::OptionalInt(node, "pattern", 0, INT16_MIN, INT16_MAX));
      layer.Visible = X::OptionalBool(node, "visible", true);
      layer.Locked = X::OptionalBool(node, "locked", false);
      layers.push_back(std::move(layer));
    }
  } catch (const std::invalid_argument&) {
    return;
  }
  layers_ = std::move(layers);
  loaded_ = true;
}

// The first layer with the key wins, and an unknown key gives null. The pointer leads into
// layers_, so it must not outlive this object.
const LayerInitialInfo* LayersInitialInfo::Item(const std::string& key) const {
  for (const LayerInitialInfo& layer : layers_)
    if (layer.Key == key) return &layer;
  return nullptr;
}

}  // namespace Halvex::Tools
