/*
 * Parses the input, applies one to three random tree edits and writes the result back into the
 * fuzzer's buffer. The tree edits draw from one generator seeded by the caller, so the same input
 * and seed repeat the same edits, and adding or reordering a draw changes what a seed yields. One
 * call in four, and those where parsing, editing or the size limit fails, go to LLVMFuzzerMutate
 * with the buffer still as it came in.
 */
#include "XmlMutator.h"

#include <pugixml.hpp>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace Halvex::Fuzzing {

namespace {

const char* const InterestingValues[] = {
    "0", "-1", "1", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296",
    "32767", "32768", "-32769", "65536", "99999999999999999999999", "1e309", "-1e309", "1e-320", "nan", "-inf",
    "0x10", "1.5", "1,5", " 7 ", "+3", "", "true", "False", "TRUE", "yes", "\xE3\x83\x91", "\xFF\xFE", "&#0;",
    "\xC0\x80", "\xED\xA0\x80",
};
const char* const Encodings[] = {"utf-8", "UTF-16", "shift_jis", "iso-8859-1", "us-ascii", "utf-32", "x-bogus", ""};

struct Mutation {
  std::minstd_rand rng;
  // An n of 0 gives 0 instead of dividing by zero, so a list must be known to be non-empty before
  // the result indexes it.
  size_t Below(size_t n) { return n == 0 ? 0 : rng() % n; }
  const char* Interesting() { return InterestingValues[Below(std::size(InterestingValues))]; }
};

// Lists parents before their children. The handles point into the tree, so EditTree collects them
// anew for each edit: a removal would leave old ones dangling.
void CollectElements(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    out.push_back(child);
    CollectElements(child, out);
  }
}

// One tree edit; false when the tree offers nothing for the chosen one.
bool EditTree(pugi::xml_document& doc, Mutation& m) {
  std::vector<pugi::xml_node> elements;
  CollectElements(doc, elements);
  if (elements.empty()) return false;
  pugi::xml_node e = elements[m.Below(elements.size())];
  // True for any element directly under the document. Duplicating and removing refuse those, so
  // neither changes the number of top-level elements.
  const bool isRoot = e.parent() == doc;
  switch (m.Below(9)) {
    case 0:  // duplicate
      if (isRoot) return false;
      return e.parent().insert_copy_after(e, e);
    case 1:  // remove
      if (isRoot) return false;
      return e.parent().remove_child(e);
    case 2: {  // nest in itself, once or deeper than any reader allows
      // One time in four this gives 260 to 279 levels, otherwise a single one.
      const size_t depth = m.Below(4) == 0 ? 260 + m.Below(20) : 1;
      pugi::xml_node inner = e;
      for (size_t i = 0; i < depth && inner; ++i) inner = inner.append_child(e.name());
      return true;
    }
    case 3: {  // copy one element into another
      pugi::xml_node target = elements[m.Below(elements.size())];
      // Climbs from the target to the document and gives up on meeting e, so an element is never
      // copied into itself or its own descendants.
      for (pugi::xml_node p = target; p; p = p.parent())
        if (p == e) return false;
      return target.append_copy(e);
    }
    case 4: {  // an attribute's value
      std::vector<pugi::xml_attribute> attributes;
      for (pugi::xml_attribute a : e.attributes()) attributes.push_back(a);
      if (attributes.empty()) return e.append_attribute("format").set_value(m.Interesting());
      return attributes[m.Below(attributes.size())].set_value(m.Interesting());
    }
    case 5:  // an element's text
      return e.text().set(m.Interesting());
    case 6: {  // an attribute dropped or duplicated
      pugi::xml_attribute a = e.first_attribute();
      if (!a) return false;
      if (m.Below(2) == 0) return e.remove_attribute(a);
      // Two attributes of one name break XML's well-formedness rules, yet pugixml stores and
      // writes both.
      return e.append_attribute(a.name()).set_value(a.value());
    }
    case 7: {  // element names exchanged
      pugi::xml_node other = elements[m.Below(elements.size())];
      // A copy, because set_name may overwrite the storage that e.name() points to.
      const std::string name = e.name();
      return e.set_name(other.name()) && other.set_name(name.c_str());
    }
    default: {  // the declaration's encoding
      pugi::xml_node decl = doc.first_child();
      if (decl.type() != pugi::node_declaration) {
        decl = doc.prepend_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
      }
      const char* encoding = Encodings[m.Below(std::size(Encodings))];
      if (*encoding == '\0') return doc.remove_child(decl);
      if (!decl.attribute("encoding")) decl.append_attribute("encoding");
      return decl.attribute("encoding").set_value(encoding);
    }
  }
}

}  // namespace

size_t MutateXml(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  Mutation m{std::minstd_rand(seed)};
  if (m.Below(4) == 0) return LLVMFuzzerMutate(data, size, maxSize);
  pugi::xml_document doc;
  // Without parse_eol, carriage returns stay as read instead of being turned into line feeds.
  const unsigned options = pugi::parse_full & ~pugi::parse_eol;
  if (!doc.load_buffer(data, size, options, pugi::encoding_utf8)) return LLVMFuzzerMutate(data, size, maxSize);
  const size_t edits = 1 + m.Below(3);
  bool edited = false;
  // EditTree stands left of the || so that it runs on every round; the other way round, the first
  // success would skip the remaining edits.
  for (size_t i = 0; i < edits; ++i) edited = EditTree(doc, m) || edited;
  if (!edited) return LLVMFuzzerMutate(data, size, maxSize);

  std::ostringstream out;
  // Mostly UTF-8 as read; sometimes the same tree re-encoded, with its byte-order mark.
  const unsigned format = pugi::format_raw | pugi::format_no_declaration | pugi::format_no_escapes * (m.Below(8) == 0);
  const pugi::xml_encoding encodings[] = {pugi::encoding_utf8, pugi::encoding_utf16_le, pugi::encoding_utf16_be};
  // The second draw can land on UTF-8 again, so UTF-16 comes out in 1/6 * 2/3, or one save in
  // nine.
  const pugi::xml_encoding encoding = m.Below(6) == 0 ? encodings[m.Below(3)] : pugi::encoding_utf8;
  // The format flag only stops pugixml from adding a declaration of its own; one standing in the
  // tree is still written, and the encoding it names may differ from the one used here.
  doc.save(out, "", encoding == pugi::encoding_utf8 ? format : format | pugi::format_write_bom, encoding);
  const std::string text = out.str();
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}

}  // namespace Halvex::Fuzzing
