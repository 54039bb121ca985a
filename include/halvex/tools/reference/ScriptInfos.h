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
  // A deep copy: the copy's steps are new objects, not shared with the other script.
  ScriptInfos(const ScriptInfos& other);
  // Replaces the content with a deep copy of the other's.
  ScriptInfos& operator=(const ScriptInfos& other);
  ScriptInfos(ScriptInfos&&) noexcept = default;
  ScriptInfos& operator=(ScriptInfos&&) noexcept = default;

  std::string_view RootElementName() const override { return "Script"; }
  // Replaces the steps with the root's <Step> children in order: type "Command" (the
  // default) or "Prepare" (or 0 / 1), param required, and each <Argument> child's text as
  // an argument. Any other type fails the load.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every step in order, its type by name, its param and its arguments.
  void WriteXml(pugi::xml_node& root) const override;

  // Inserts before the step at index (index == Count() appends); false for a null step or an
  // index beyond Count().
  bool Insert(size_t index, std::shared_ptr<ScriptInfo> step);
  // Appends the step (shared, not copied); a null step is ignored.
  void Add(std::shared_ptr<ScriptInfo> step);
  // Removes the step at index; false for an index outside the list.
  bool RemoveAt(size_t index);
  // The step at index, or null outside the list.
  std::shared_ptr<ScriptInfo> Item(size_t index) const;
  // The number of steps.
  size_t Count() const { return steps_.size(); }
  // Removes every step.
  void Clear() { steps_.clear(); }

  friend bool operator==(const ScriptInfos& a, const ScriptInfos& b);

 private:
  std::vector<std::shared_ptr<ScriptInfo>> steps_;
};

}  // namespace Halvex::Tools
