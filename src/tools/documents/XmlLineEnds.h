#pragma once
// Carriage returns in written XML. pugixml writes one in element text as it is, and every
// XML reader turns it into a line feed (end-of-line handling), so a text holding "\r" or
// "\r\n" would read back changed. Attribute values are safe: pugixml writes their control
// characters as references.

#include <string>

namespace Halvex::Tools::XmlFile {

// The written XML with every carriage return in element text as "&#13;". Inside tags,
// comments, CDATA sections, processing instructions and the doctype nothing changes: a
// reference means nothing there.
std::string EscapeCarriageReturnsInText(std::string xml);

}  // namespace Halvex::Tools::XmlFile
