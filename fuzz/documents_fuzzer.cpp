// Every data document family's reader on any text, given to the family whose root element
// it names (or, for any other root, to one chosen by the name). A document that loads writes
// a well-formed XML text (expat reads it) that loads again and writes the same text.

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "DocumentFamilies.h"
#include "FuzzScratch.h"
#include "StrictXml.h"
#include "XmlMutator.h"

using namespace Halvex;

namespace {

const std::map<std::string, Fuzzing::DocumentFactory, std::less<>>& FamiliesByRoot() {
  static const auto byRoot = [] {
    std::map<std::string, Fuzzing::DocumentFactory, std::less<>> map;
    for (const auto make : Fuzzing::DocumentFamilies()) map.emplace(std::string(make()->RootElementName()), make);
    return map;
  }();
  return byRoot;
}

std::string RootName(std::string_view text) {
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size(), pugi::parse_minimal);
  return doc.document_element().name();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string root = RootName(text);
  const auto& families = FamiliesByRoot();
  auto found = families.find(root);
  if (found == families.end()) {
    if (families.empty()) return 0;
    found = std::next(families.begin(), static_cast<long>(std::hash<std::string>{}(root) % families.size()));
  }
  const auto make = found->second;

  std::unique_ptr<Tools::DataDocument> document = make();
  const std::string empty = document->ToXml();
  if (!document->LoadXml(text)) {
    Fuzzing::Check(document->ToXml() == empty, "a failed load changed the document");
    return 0;
  }
  const std::string written = document->ToXml();
  Fuzzing::Check(Fuzzing::IsWellFormedXml(written), "a written document is not well-formed XML");
  std::unique_ptr<Tools::DataDocument> again = make();
  Fuzzing::Check(again->LoadXml(written), "a written document does not load");
  Fuzzing::Check(again->ToXml() == written, "a written document loads to other content");
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  return Fuzzing::MutateXml(data, size, maxSize, seed);
}
