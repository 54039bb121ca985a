#pragma once
// The steps of a script in run order, read from a script file.

#include <memory>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/reference/ScriptInfo.h"

namespace Halvex::Tools {

class ScriptInfos : public Document<ScriptInfos> {
 public:
  ScriptInfos() = default;
  ScriptInfos(const ScriptInfos& other);
  ScriptInfos& operator=(const ScriptInfos& other);
  ScriptInfos(ScriptInfos&&) noexcept = default;
  ScriptInfos& operator=(ScriptInfos&&) noexcept = default;

  std::string_view RootElementName() const override { return "Script"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  // Inserts before the step at index (index == Count() appends); false for a null step or an
  // index beyond Count().
  bool Insert(size_t index, std::shared_ptr<ScriptInfo> step);
  void Add(std::shared_ptr<ScriptInfo> step);
  bool RemoveAt(size_t index);
  // The step at index, or null outside the list.
  std::shared_ptr<ScriptInfo> Item(size_t index) const;
  size_t Count() const { return steps_.size(); }
  void Clear() { steps_.clear(); }

  friend bool operator==(const ScriptInfos& a, const ScriptInfos& b);

 private:
  std::vector<std::shared_ptr<ScriptInfo>> steps_;
};

}  // namespace Halvex::Tools
