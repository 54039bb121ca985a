#pragma once
// The layers a new drawing starts with, read from "LayerInitialInfo_*.xml". Each layer names
// a key; its display name is the key's text in the default layer names store, or the key
// itself when the store has no text for it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Halvex::Tools {

class SettingsProvider;

// One initial layer: its key, its display name and the pen numbers and states it starts with
// (numbers 0, visible and unlocked when the file does not give them).
struct LayerInitialInfo {
  std::string Key;
  std::string Name;
  int16_t Color = 0;    // pen colour number
  int16_t Width = 0;    // pen width number
  int16_t Pattern = 0;  // pen pattern number
  bool Visible = true;
  bool Locked = false;

  friend bool operator==(const LayerInitialInfo&, const LayerInitialInfo&) = default;
};

class LayersInitialInfo {
 public:
  // Reads the file at once; a missing or malformed file leaves the list empty (IsLoaded false).
  LayersInitialInfo(const std::string& path, const std::shared_ptr<SettingsProvider>& defaultLayerNames);

  // Whether the file was read whole (a LayersInitialInfo root, every layer with a key).
  bool IsLoaded() const { return loaded_; }
  // The file's path as given.
  const std::string& Path() const { return path_; }
  // The layers in file order.
  const std::vector<LayerInitialInfo>& Items() const { return layers_; }
  // The number of layers.
  size_t Count() const { return layers_.size(); }
  // The layer of the key, or null.
  const LayerInitialInfo* Item(const std::string& key) const;

 private:
  std::string path_;
  bool loaded_ = false;
  std::vector<LayerInitialInfo> layers_;
};

}  // namespace Halvex::Tools
