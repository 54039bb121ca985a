/*
 * Holds the steps of a script in order, edits them by index and converts them to and from XML.
 * Insert and Add turn null away, which copying, writing and comparing rely on when they
 * dereference each step.
 */
#include "halvex/tools/reference/ScriptInfos.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

namespace {

// Takes the two names, or else a number from 0 to 1 that is cast straight to the enum. The numeric
// values of Type are therefore part of the file format and must not be reordered.
ScriptInfo::Type ParseType(std::string_view text) {
  if (text == "Command") return ScriptInfo::Type::Command;
  if (text == "Prepare") return ScriptInfo::Type::Prepare;
  const int64_t value = X::ParseInteger(text, 0, 1);
  return static_cast<ScriptInfo::Type>(value);
}

std::string_view TypeName(ScriptInfo::Type type) {
  // Every value other than Prepare is written as "Command". A type read as a number is thus saved
  // as a name.
  return type == ScriptInfo::Type::Prepare ? "Prepare" : "Command";
}

}  // namespace

ScriptInfos::ScriptInfos(const ScriptInfos& other) : Document<ScriptInfos>(other) {
  steps_.reserve(other.steps_.size());
  for (const auto& step : other.steps_) steps_.push_back(std::make_shared<ScriptInfo>(*step));
}

ScriptInfos& ScriptInfos::operator=(const ScriptInfos& other) {
  if (this != &other) {
    // Cloning first keeps the present steps if it throws, and the move then swaps in the finished
    // list.
    ScriptInfos copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool ScriptInfos::ReadXml(const pugi::xml_node& root) {
  steps_.clear();
  for (pugi::xml_node node : root.children("Step")) {
    auto step = std::make_shared<ScriptInfo>();
    step->CommandType = ParseType(X::OptionalText(node, "type", "Command"));
    step->ParamID = X::Required(node, "param");
    // An empty element still adds an empty argument, so the arguments behind it keep their
    // positions.
    for (pugi::xml_node argument : node.children("Argument")) step->Arguments.emplace_back(argument.text().get());
    steps_.push_back(std::move(step));
  }
  return true;
}

void ScriptInfos::WriteXml(pugi::xml_node& root) const {
  for (const auto& step : steps_) {
    pugi::xml_node node = root.append_child("Step");
    X::SetText(node, "type", TypeName(step->CommandType));
    X::SetText(node, "param", step->ParamID);
    for (const std::string& argument : step->Arguments) node.append_child("Argument").text().set(argument.c_str());
  }
}

bool ScriptInfos::Insert(size_t index, std::shared_ptr<ScriptInfo> step) {
  // An index equal to the size is allowed and appends: with 3 steps, 3 goes last and 4 is refused.
  if (!step || index > steps_.size()) return false;
  steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(index), std::move(step));
  return true;
}

void ScriptInfos::Add(std::shared_ptr<ScriptInfo> step) {
  if (step) steps_.push_back(std::move(step));
}

bool ScriptInfos::RemoveAt(size_t index) {
  // Stricter than Insert, because no step stands at the index equal to the size.
  if (index >= steps_.size()) return false;
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

std::shared_ptr<ScriptInfo> ScriptInfos::Item(size_t index) const {
  return index < steps_.size() ? steps_[index] : nullptr;
}

bool operator==(const ScriptInfos& a, const ScriptInfos& b) {
  // Compares the steps themselves, not their pointers, so a copy equals its source until one of
  // them is changed.
  return std::equal(a.steps_.begin(), a.steps_.end(), b.steps_.begin(), b.steps_.end(),
                    [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace Halvex::Tools
