#pragma once
// The "languages" attribute that the per-language settings documents put on their root.

#include <pugixml.hpp>

#include "halvex/tools/usersettings/LanguageFlags.h"

namespace Halvex::Tools::XmlValues {

// Missing attribute: no language. Present but malformed: false.
inline bool ReadLanguageFlags(const pugi::xml_node& root, LanguageFlags& flags) {
  pugi::xml_attribute attribute = root.attribute("languages");
  if (!attribute) return flags.SetLanguageFlagsText("");
  return flags.SetLanguageFlagsText(attribute.value());
}

inline void WriteLanguageFlags(pugi::xml_node& root, const LanguageFlags& flags) {
  root.append_attribute("languages") = flags.LanguageFlagsText().c_str();
}

}  // namespace Halvex::Tools::XmlValues
