#pragma once
// What every data document of the library has in common: it is made empty, loads from a
// file, a stream or a text, saves atomically, and makes and takes deep copies.
//
// Loading is all or nothing: the content is read into a copy of the document, which
// replaces the document only when the whole file was read. A missing, unreadable or
// malformed file therefore leaves the document exactly as it was, and Load returns false.
// Loading into a document that already holds content merges where the document's format
// merges (a document decides in ReadXml; most replace their content).
//
// Documents are XML files of the form
//   <?xml version="1.0" encoding="utf-8"?>
//   <RootName format="1"> ... </RootName>
// whose content each document describes in docs/formats/.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_node;
}

namespace Halvex::Tools {

// The deepest nesting of elements below a document's root that the documents holding nested
// content (kept documents, the parts tree) read: 256 levels, the root's children being level
// 1. A deeper file is broken, not data, and written back indented it would cost the square
// of its depth; loading one fails.
inline constexpr int MaxNestingDepth = 256;

class DataDocument {
 public:
  virtual ~DataDocument() = default;

  // Reads the document from the file at `path` (a UTF-8 path). The encoding is taken from a
  // byte order mark or the XML declaration, UTF-8 without either. False, the document left
  // as it was, when the file is missing or unreadable, is not one well-formed XML element
  // (markup and blanks aside), has another root element than RootElementName, or holds
  // content the document refuses.
  bool Load(const std::string& path);
  // The same, reading the stream to its end; also false when the stream has already failed
  // or a read error stops it.
  bool Load(std::istream& stream);
  // The same from XML text in memory.
  bool LoadXml(std::string_view xml);
  // The same from the bytes of a whole file already read (any encoding Load reads), parsed
  // where they lie: the buffer is spoilt.
  bool LoadBytes(std::string& bytes);

  // Writes the document atomically (temporary file beside it, flushed, renamed over it).
  // Returns false when it could not be written; the previous file then stays whole. A
  // document holding a name or text that XML 1.0 cannot carry (XmlText.h) is not written:
  // Save returns false (the path and InvalidXmlText's message in error) and ToXml throws
  // InvalidXmlText.
  bool Save(const std::string& path) const;
  // The same, with the reason on failure (the OS's message, naming the path) in error;
  // error is cleared on success.
  bool Save(const std::string& path, std::string& error) const;
  // Writes the text of ToXml to the stream; false when the stream fails or the document holds
  // text XML cannot carry (then nothing is written).
  bool Save(std::ostream& stream) const;
  // The document as the text Save writes: the XML declaration, the root element with
  // format="1" and the content, indented by two spaces, in UTF-8. Carriage returns in texts
  // are written as character references, so that they read back. Throws InvalidXmlText when
  // a name or text in the document cannot be carried by XML 1.0.
  std::string ToXml() const;

  // The root element's name in the file.
  virtual std::string_view RootElementName() const = 0;

 protected:
  DataDocument() = default;
  DataDocument(const DataDocument&) = default;
  DataDocument& operator=(const DataDocument&) = default;

  // The pugixml parse options for this document's files (pugi::parse_default with
  // blank-only element texts kept, unless a document needs more of the file, such as
  // comments).
  virtual unsigned int ParseOptions() const;

  // Parses the text in place (it becomes the parser's storage and is spoilt) and loads it.
  bool LoadBuffer(std::string& buffer);

  // Reads a parsed file whose root element has the expected name into a copy of this
  // document and, when that succeeds, makes the copy this document's content.
  virtual bool LoadRoot(const pugi::xml_node& root) = 0;
  // Writes the content into `root`, the root element ToXml made (it already holds the
  // "format" attribute): the root's other attributes and its children. What it writes is
  // checked afterwards; a name or text XML cannot carry makes ToXml throw InvalidXmlText.
  virtual void WriteXml(pugi::xml_node& root) const = 0;
};

// The typed half: Clone/Copy and the copy-then-commit load. A document class derives from
// Document<Self> and implements
//   bool ReadXml(const pugi::xml_node& root);   // false for content it cannot accept
//   void WriteXml(pugi::xml_node& root) const override;
//   std::string_view RootElementName() const override;
// ReadXml runs on the copy that LoadRoot made and fills it in place; a document whose load
// replaces its content starts with `*this = Defaults();`.
template <class Derived>
class Document : public DataDocument {
 public:
  // A new document holding a deep copy of this one's content; later changes to either do
  // not show in the other.
  std::shared_ptr<Derived> Clone() const { return std::make_shared<Derived>(Self()); }
  // Takes over the source's contents; this object keeps its identity.
  void Copy(const Derived& source) {
    if (&source != &Self()) static_cast<Derived&>(*this) = source;
  }

 protected:
  // A newly made document, made once: assigning it resets every field to its constructor
  // value while the containers keep their storage.
  static const Derived& Defaults() {
    static const Derived defaults;
    return defaults;
  }

  // Copies this document, lets the copy's ReadXml read `root` and, when it returns true, moves
  // the copy in; when it returns false or throws, this document stays as it was.
  bool LoadRoot(const pugi::xml_node& root) override {
    Derived next(Self());
    if (!next.ReadXml(root)) return false;
    static_cast<Derived&>(*this) = std::move(next);
    return true;
  }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

// A document whose content this library never looks into: it keeps what it read (the root
// element's attributes other than "format", and every child node including comments and
// processing instructions) and writes it back unchanged. Content nested deeper than
// MaxNestingDepth is refused, and so are names outside the XML name rule and an attribute
// repeated in one element, which could not be written back as well-formed XML. Derived
// classes give the root element's name:
//   class Patterns : public OpaqueDocument<Patterns> {
//    public: std::string_view RootElementName() const override { return "Patterns"; } };
class OpaqueContent {
 public:
  // The root element's children, serialised.
  const std::string& ContentXml() const { return content_; }
  // The root element's attributes other than "format", in file order.
  const std::vector<std::pair<std::string, std::string>>& RootAttributes() const { return attributes_; }
  // True when nothing is kept: no children and no root attributes but "format" (a document
  // never loaded, or read from an empty root element).
  bool IsEmpty() const { return content_.empty() && attributes_.empty(); }
  friend bool operator==(const OpaqueContent&, const OpaqueContent&) = default;

 protected:
  // The pugixml parse options that keep all the content holds: the defaults with comments,
  // processing instructions and blank-only element texts read too.
  static unsigned int OpaqueParseOptions();
  // Keeps the root's attributes but "format", and its children serialised, in place of what
  // was kept. False, nothing changed, when the content nests deeper than MaxNestingDepth or
  // holds a name outside the XML name rule or an attribute repeated in one element.
  bool ReadContent(const pugi::xml_node& root);
  // Appends the kept attributes to `root`, then the kept children, as they were read.
  void WriteContent(pugi::xml_node& root) const;

 private:
  std::string content_;
  std::vector<std::pair<std::string, std::string>> attributes_;
};

// A document kept as OpaqueContent: a class derives from OpaqueDocument<Self> and gives only
// RootElementName (see OpaqueContent).
template <class Derived>
class OpaqueDocument : public Document<Derived>, public OpaqueContent {
 public:
  // Keeps the root's content with ReadContent; false, the document unchanged, for content
  // that could not be written back.
  bool ReadXml(const pugi::xml_node& root) { return ReadContent(root); }
  // Writes the kept attributes and children back into `root` unchanged.
  void WriteXml(pugi::xml_node& root) const override { WriteContent(root); }

 protected:
  // OpaqueParseOptions, so that comments and processing instructions are read and kept.
  unsigned int ParseOptions() const override { return OpaqueParseOptions(); }
};

}  // namespace Halvex::Tools
