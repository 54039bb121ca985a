#pragma once
// What a whole XML file of the library may hold around its root element, one rule for every
// reader: a declaration, a doctype, comments, processing instructions and blanks, before or
// after the root. Text, CDATA or a second element at the top mean the file was cut off,
// written over or run together with another one; such a file is refused. (pugixml itself
// drops top-level text and CDATA without complaint.)

#include <pugixml.hpp>

#include <string>

namespace Halvex::Tools::XmlFile {

// Parses a whole file in place with the reader's own pugixml options (the buffer becomes the
// document's text storage and must outlive it) and answers its root element: null when the
// file is not well-formed or holds anything at the top but that one element, markup and
// blanks. The bytes are first brought to checked UTF-8 (XmlInput.h): pugi::encoding_utf8
// accepts UTF-8 alone, any other value the encodings the file itself declares.
pugi::xml_node ParseWholeFile(std::string& buffer, pugi::xml_document& document, unsigned int options,
                              pugi::xml_encoding encoding);

}  // namespace Halvex::Tools::XmlFile
