// The settings store's fast paths, checked against plain models: files in the exact layout a
// save writes (read without a document tree) must load exactly as the same content written in
// any other form does; damaged files load the same way on both readers or fail on both,
// changing nothing; values overwritten in place, reclaimed storage, copies, moves and merges
// must always read back what a simple ordered map says they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Tools::SettingsProvider;

using Items = std::vector<std::pair<std::string, std::string>>;

const std::string Bom = "\xEF\xBB\xBF";
const std::string Header = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings format=\"1\">\n";
const std::string Footer = "</Settings>\n";

// ---- model -------------------------------------------------------------------------------

// Keys in order of first insertion; setting a present key keeps its place.
class Model {
 public:
  void Set(const std::string& key, const std::string& value) {
    const auto found = index_.find(key);
    if (found != index_.end()) {
      entries_[found->second].second = value;
      return;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, value);
  }
  bool Remove(const std::string& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(found->second));
    Rebuild();
    return true;
  }
  size_t RemoveStartsWith(const std::string& prefix) {
    const size_t before = entries_.size();
    std::erase_if(entries_, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    Rebuild();
    return before - entries_.size();
  }
  void Merge(const Items& items) {
    for (const auto& [key, value] : items) Set(key, value);
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::optional<std::string> Get(const std::string& key) const {
    const auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    return entries_[found->second].second;
  }
  const Items& Entries() const { return entries_; }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

 private:
  void Rebuild() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
  }
  Items entries_;
  std::map<std::string, size_t> index_;
};

Model ModelOf(const Items& items) {
  Model model;
  model.Merge(items);
  return model;
}

// Every key, its place and its value as the model has them.
::testing::AssertionResult Matches(const SettingsProvider& store, const Model& model) {
  if (store.Count() != model.Entries().size())
    return ::testing::AssertionFailure() << "count " << store.Count() << ", expected " << model.Entries().size();
  if (store.Keys() != model.Keys()) return ::testing::AssertionFailure() << "keys differ in content or order";
  for (const auto& [key, value] : model.Entries()) {
    const std::optional<std::string> stored = store.Item(key);
    if (!stored) return ::testing::AssertionFailure() << "missing key '" << key << "'";
    if (*stored != value)
      return ::testing::AssertionFailure() << "key '" << key << "' reads '" << *stored << "', expected '" << value << "'";
  }
  return ::testing::AssertionSuccess();
}

SettingsProvider StoreOf(const Items& items) {
  SettingsProvider store;
  for (const auto& [key, value] : items) store.SetValue(key, value);
  return store;
}

// ---- generated content -------------------------------------------------------------------

size_t Below(std::mt19937& rng, size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); }

// Valid UTF-8 throughout (so that the same text can be converted to UTF-16), with markup
// characters, entity-like text, the control characters XML allows (tab, CR, LF) and
// multi-byte sequences mixed in.
std::string RandomText(std::mt19937& rng) {
  size_t length;
  const size_t kind = Below(rng, 20);
  if (kind < 2)
    length = 0;
  else if (kind < 4)
    length = 300 + Below(rng, 3000);
  else
    length = 1 + Below(rng, 40);
  static const char* const pieces[] = {
      "&",      "<",      ">",      "\"",     "'",     "&amp;", "&lt;",     "&#10;", "&#x41;", "]]>",
      "\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "\t", "\n",  "\r\n", "\r",       "\xEF\xBF\xBD", "\x7F", " ",
      "=",      "/>",     "<!--",   ";",      "#",
  };
  std::string text;
  while (text.size() < length) {
    const size_t pick = Below(rng, 10);
    if (pick < 7)
      text += static_cast<char>("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-"[Below(rng, 65)]);
    else if (pick < 9)
      text += pieces[Below(rng, std::size(pieces))];
    else
      text += "\t\n\r"[Below(rng, 3)];
  }
  return text;
}

std::vector<std::string> KeyPool(std::mt19937& rng, size_t count) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < count; ++i) {
    std::string key = "Group" + std::to_string(i % 5) + ".Key" + std::to_string(i);
    if (Below(rng, 3) == 0) {
      // Markup and the like in keys too, cut on a character boundary.
      std::string tail = RandomText(rng);
      size_t cut = std::min<size_t>(tail.size(), 12);
      while (cut < tail.size() && (static_cast<unsigned char>(tail[cut]) & 0xC0) == 0x80) ++cut;
      key += tail.substr(0, cut);
    }
    keys.push_back(key);
  }
  keys.push_back("");  // an empty key is still a key
  return keys;
}

// Items for one file, keys drawn from the pool so that some repeat.
Items RandomItems(std::mt19937& rng, const std::vector<std::string>& pool, size_t count) {
  Items items;
  for (size_t i = 0; i < count; ++i) items.emplace_back(pool[Below(rng, pool.size())], RandomText(rng));
  return items;
}

// ---- file forms --------------------------------------------------------------------------

// The escaping a save uses.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else if (u < 0x20)
      out += "&#" + std::to_string(u) + ";";
    else
      out += c;
  }
  return out;
}

// Exactly the layout a save writes, but for any list of items, repeated keys included.
std::string WrittenLayout(const Items& items) {
  std::string xml = Header;
  for (const auto& [key, value] : items) xml += "  <Item key=\"" + Escaped(key) + "\" value=\"" + Escaped(value) + "\" />\n";
  return xml + Footer;
}

// The same characters escaped in any of the ways XML allows, picked at random: named
// entities the writer never uses (&apos;), decimal references with and without leading zeros,
// hexadecimal ones, and raw characters where they may stand raw.
std::string VariedEscaped(const std::string& text, std::mt19937& rng) {
  std::string out;
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool mustEscape = c == '&' || c == '<' || c == '"';
    const size_t choice = Below(rng, mustEscape || u < 0x20 ? 4 : 12);
    if (u >= 0x80 || (choice >= 4 && !mustEscape)) {
      out += c;
      continue;
    }
    switch (choice) {
      case 0:
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else if (c == '\'') out += "&apos;";
        else if (u < 0x20 && !mustEscape) out += c;  // raw control character
        else out += "&#" + std::to_string(u) + ";";
        break;
      case 1: out += "&#" + std::to_string(u) + ";"; break;
      case 2: out += "&#0" + std::to_string(u) + ";"; break;
      default: {
        static const char digits[] = "0123456789abcdef";
        out += "&#x";
        if (u >= 16) out += digits[u / 16];
        out += digits[u % 16];
        out += ';';
        break;
      }
    }
  }
  return out;
}

// The written layout with the escapes varied; otherwise still the layout a save writes.
std::string VariedLayout(const Items& items, std::mt19937& rng) {
  std::string xml = Header;
  for (const auto& [key, value] : items)
    xml += "  <Item key=\"" + VariedEscaped(key, rng) + "\" value=\"" + VariedEscaped(value, rng) + "\" />\n";
  return xml + Footer;
}

// The same items as a person might write them: other declaration, extra attributes, value
// before key, comments, tabs and CRLF line breaks, an element that is not an item.
std::string HandWritten(const Items& items) {
  std::string xml = "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\r\n<!-- edited -->\r\n<Settings format=\"1\" owner='me'>\r\n";
  xml += "\t<Note text=\"ignored\" />\r\n";
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& [key, value] = items[i];
    if (i % 2 == 0)
      xml += "\t<Item value=\"" + Escaped(value) + "\"\r\n\t      extra='x' key=\"" + Escaped(key) + "\"/>\r\n";
    else
      xml += "\t<Item   key = \"" + Escaped(key) + "\"   value = \"" + Escaped(value) + "\"></Item><!-- " + std::to_string(i) + " -->\r\n";
  }
  return xml + "</Settings>\r\n";
}

// UTF-16LE with its byte order mark, declared as such; the text must be valid UTF-8.
std::string Utf16(std::string utf8) {
  const std::string declared = "encoding=\"utf-8\"";
  if (const size_t at = utf8.find(declared); at != std::string::npos) utf8.replace(at, declared.size(), "encoding=\"utf-16\"");
  std::string out = "\xFF\xFE";
  const auto unit = [&](uint32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  };
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    uint32_t code;
    size_t length;
    if (c < 0x80) code = c, length = 1;
    else if (c < 0xE0) code = c & 0x1F, length = 2;
    else if (c < 0xF0) code = c & 0x0F, length = 3;
    else code = c & 0x07, length = 4;
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    if (code >= 0x10000) {
      code -= 0x10000;
      unit(0xD800 + (code >> 10));
      unit(0xDC00 + (code & 0x3FF));
    } else {
      unit(code);
    }
  }
  return out;
}

// ---- 1. both readers agree ---------------------------------------------------------------

class SettingsReadersAgreeTest : public ::testing::TestWithParam<uint32_t> {
 protected:
  TempDir temp;
};

TEST_P(SettingsReadersAgreeTest, EveryFormOfTheSameItemsLoadsTheSameStore) {
  std::mt19937 rng(GetParam());
  const std::vector<std::string> pool = KeyPool(rng, 40);
  const Items items = RandomItems(rng, pool, 20 + Below(rng, 60));
  const Items baseItems = RandomItems(rng, pool, 15);
  const SettingsProvider base = StoreOf(baseItems);

  // Sanity of the test's own encoder: without repeats it writes what a save writes.
  const Model plain = ModelOf(items);
  ASSERT_EQ(WrittenLayout(plain.Entries()), StoreOf(plain.Entries()).ToXml());

  const std::string written = WrittenLayout(items);
  const std::string varied = VariedLayout(items, rng);
  const struct {
    const char* name;
    std::string xml;
  } forms[] = {
      {"written", written},
      {"written with BOM", Bom + written},
      {"written without final line break", written.substr(0, written.size() - 1)},
      {"hand-written", HandWritten(items)},
      {"varied escapes", varied},
      {"varied escapes with BOM", Bom + varied},
      {"UTF-16", Utf16(written)},
  };

  Model merged = ModelOf(baseItems);
  merged.Merge(items);
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    SettingsProvider fresh;
    ASSERT_TRUE(fresh.MergeXml(form.xml));
    EXPECT_TRUE(Matches(fresh, plain));

    SettingsProvider over = base;
    ASSERT_TRUE(over.MergeXml(form.xml));
    EXPECT_TRUE(Matches(over, merged));

    // Through a file, and back out: a save of what was loaded loads the same again.
    const std::string path = temp.Write("form.xml", form.xml);
    SettingsProvider loaded(base);
    ASSERT_TRUE(loaded.Load(path));
    EXPECT_TRUE(Matches(loaded, merged));
    ASSERT_TRUE(loaded.Save(temp.File("saved.xml")));
    EXPECT_EQ(ReadFile(temp.File("saved.xml")), loaded.ToXml());
    SettingsProvider reloaded;
    ASSERT_TRUE(reloaded.Load(temp.File("saved.xml")));
    EXPECT_TRUE(Matches(reloaded, merged));
    EXPECT_TRUE(reloaded == loaded);
  }
}

// Damaged files: whatever the quick reader accepts, the general one must read identically; a
// text neither accepts changes nothing.
TEST_P(SettingsReadersAgreeTest, DamagedFilesLoadTheSameOnBothReadersOrFailOnBoth) {
  std::mt19937 rng(GetParam() + 1000);
  const std::vector<std::string> pool = KeyPool(rng, 12);
  const Items items = RandomItems(rng, pool, 8 + Below(rng, 12));
  const SettingsProvider base = StoreOf(RandomItems(rng, pool, 6));
  Model before;
  for (const std::string& key : base.Keys()) before.Set(key, *base.Item(key));

  const std::string sources[] = {WrittenLayout(items), VariedLayout(items, rng)};
  static const char interesting[] = {'"', '&', '<', '>', '\0', '/', ' ', '\n', '#', ';', '=', '\'', 'x', '\x80'};
  size_t accepted = 0, refused = 0;
  for (const std::string& source : sources) {
    for (int round = 0; round < 150; ++round) {
      std::string damaged = source;
      const size_t how = Below(rng, 4);
      if (how == 0) {
        damaged.resize(Below(rng, source.size()));
      } else {
        const size_t flips = 1 + Below(rng, 3);
        for (size_t f = 0; f < flips; ++f) {
          // Mostly past the declaration, where the quick reader's checks are.
          const size_t at = Header.size() + Below(rng, damaged.size() - Header.size());
          if (how == 1)
            damaged[at] = static_cast<char>(damaged[at] ^ (1 << Below(rng, 8)));
          else if (how == 2)
            damaged[at] = interesting[Below(rng, std::size(interesting))];
          else
            damaged.erase(at, 1 + Below(rng, 3));
          if (damaged.size() <= Header.size()) break;
        }
      }
      SCOPED_TRACE(damaged);
      SettingsProvider quick = base;
      SettingsProvider general = base;
      const bool quickLoaded = quick.MergeXml(damaged);
      const bool generalLoaded = general.MergeXml(Bom + damaged);
      ASSERT_EQ(quickLoaded, generalLoaded);
      if (quickLoaded) {
        ++accepted;
        EXPECT_TRUE(quick == general);
        SettingsProvider reloaded;
        ASSERT_TRUE(reloaded.MergeXml(quick.ToXml()));
        EXPECT_TRUE(reloaded == quick);
      } else {
        ++refused;
        EXPECT_TRUE(Matches(quick, before));
        EXPECT_TRUE(Matches(general, before));
        EXPECT_TRUE(quick == base);
      }
    }
  }
  // Both outcomes must have been seen, or the damage did not test what it should.
  EXPECT_NE(accepted, 0u);
  EXPECT_NE(refused, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SettingsReadersAgreeTest, ::testing::Range<uint32_t>(1, 31));

// Specific forms that sit on the border between the two readers.
TEST(SettingsReaderBorderTest, BorderlineTextsReadAlikeEitherWay) {
  const struct {
    const char* name;
    std::string value;    // as written between the quotes
    std::optional<std::string> expected;  // null: the file must be refused
  } cases[] = {
      {"apos entity", "it&apos;s", "it's"},
      {"decimal references", "&#65;&#9;&#127;&#13;", "A\t\x7F\r"},
      {"reference to a control character", "a&#1;b", std::nullopt},
      {"reference to NUL", "a&#0;b", std::nullopt},
      {"hex reference to a control character", "&#x1f;", std::nullopt},
      {"reference to U+FFFE", "&#xFFFE;", std::nullopt},
      {"reference to a surrogate", "&#xD800;", std::nullopt},
      {"reference past U+10FFFF", "&#x110000;", std::nullopt},
      {"raw control character", "a\x01b", std::nullopt},
      {"raw form feed", "\f", std::nullopt},
      {"invalid UTF-8 byte", "a\xC3(b", std::nullopt},
      {"overlong UTF-8", "\xC0\xAF", std::nullopt},
      {"UTF-8 surrogate", "\xED\xA0\x80", std::nullopt},
      {"raw U+FFFF", "\xEF\xBF\xBF", std::nullopt},
      {"character past ASCII", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"},
      {"undefined entity", "&nbsp;", std::nullopt},
      {"three digit reference", "&#065;", "A"},
      {"four digit reference", "&#0065;", "A"},
      {"hex reference", "&#x41;&#x042;", "AB"},
      {"reference above ASCII", "&#233;", "\xC3\xA9"},
      {"reference to '<'", "&#60;", "<"},
      {"raw '>' and '''", "a>b'c", "a>b'c"},
      {"raw tab, CR and LF", "a\tb\rc\nd", "a\tb\rc\nd"},
      {"entity at the very end", "x&amp;", "x&"},
      {"only entities", "&lt;&gt;&amp;&quot;", "<>&\""},
      {"long run before an entity", std::string(37, 'z') + "&amp;" + std::string(13, 'y'),
       std::string(37, 'z') + "&" + std::string(13, 'y')},
      {"unterminated value", "abc\" />\n</Settings>\n<x", std::nullopt},
      // The quick reader looks at 16 bytes at a time: what it stops at, at each place of a
      // run and across the edge to the next one.
      {"'<' after 15", std::string(15, 'z') + "<", std::nullopt},
      {"'<' after 16", std::string(16, 'z') + "<", std::nullopt},
      {"'<' after 17", std::string(17, 'z') + "<", std::nullopt},
      {"control character after 31", std::string(31, 'z') + "\x02", std::nullopt},
      {"control character after 32", std::string(32, 'z') + "\x02", std::nullopt},
      {"entity after 16", std::string(16, 'z') + "&amp;" + std::string(20, 'y'),
       std::string(16, 'z') + "&" + std::string(20, 'y')},
      {"character past ASCII across the edge", std::string(15, 'z') + "\xE6\x97\xA5" + std::string(16, 'y'),
       std::string(15, 'z') + "\xE6\x97\xA5" + std::string(16, 'y')},
      {"cut UTF-8 sequence after 16", std::string(16, 'z') + "\xE6\x97" + std::string(16, 'y'), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string xml = Header + "  <Item key=\"before\" value=\"1\" />\n  <Item key=\"k\" value=\"" + c.value +
                            "\" />\n  <Item key=\"after\" value=\"2\" />\n" + Footer;
    for (const std::string& form : {xml, Bom + xml}) {
      SettingsProvider store;
      store.SetValue("present", "p");
      const bool loaded = store.MergeXml(form);
      ASSERT_EQ(loaded, c.expected.has_value());
      if (!loaded) {
        EXPECT_EQ(store.Keys(), std::vector<std::string>{"present"});
        continue;
      }
      EXPECT_EQ(store.Item("k"), c.expected);
      EXPECT_EQ(store.Item("before"), "1");
      EXPECT_EQ(store.Item("after"), "2");
      EXPECT_EQ(store.Keys(), (std::vector<std::string>{"present", "before", "k", "after"}));
    }
  }
}

// Keys written with entities are found by their text, also when the same key stands again
// in the file in another form (the last value wins, in the first one's place).
TEST(SettingsReaderBorderTest, KeysWithEntitiesAreFoundByTheirText) {
  const std::string longKey = std::string(20, 'k') + "&amp;" + std::string(20, 'k');
  const std::string xml = Header + "  <Item key=\"a&amp;b\" value=\"1\" />\n  <Item key=\"" + longKey +
                          "\" value=\"2\" />\n  <Item key=\"plain\" value=\"3\" />\n  <Item key=\"a&#38;b\" value=\"4\" />\n" +
                          Footer;
  SettingsProvider store;
  store.SetValue(std::string(20, 'k') + "&" + std::string(20, 'k'), "old");
  ASSERT_TRUE(store.MergeXml(xml));
  EXPECT_EQ(store.Item("a&b"), "4");
  EXPECT_EQ(store.Item(std::string(20, 'k') + "&" + std::string(20, 'k')), "2");
  EXPECT_EQ(store.Item("plain"), "3");
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{std::string(20, 'k') + "&" + std::string(20, 'k'), "a&b", "plain"}));
}

// ---- 2. overwriting in place -------------------------------------------------------------

// Where the value being overwritten came from: each origin keeps its text somewhere else.
enum class Origin { Set, LoadedPlain, LoadedWithEntities, LoadedUtf16, Copied };

class SettingsOverwriteTest : public ::testing::TestWithParam<Origin> {
 protected:
  // A store holding neighbours around "k" = initial, made the way the origin says.
  SettingsProvider Make(const std::string& initial) const {
    const Items items = {{"left", "L&L<>"}, {"k", initial}, {"right", "R\"R"}};
    SettingsProvider store;
    switch (GetParam()) {
      case Origin::Set: store = StoreOf(items); break;
      case Origin::LoadedPlain: EXPECT_TRUE(store.MergeXml(WrittenLayout(items))); break;
      case Origin::LoadedWithEntities: {
        // Every ASCII character as a reference, so that the value is decoded into the first
        // part of its place in the file.
        std::string encoded;
        for (const char c : initial)
          encoded += static_cast<unsigned char>(c) < 0x80 ? "&#" + std::to_string(static_cast<int>(c)) + ";" : std::string(1, c);
        const std::string xml = Header + "  <Item key=\"left\" value=\"L&amp;L&lt;&gt;\" />\n  <Item key=\"k\" value=\"" +
                                encoded + "\" />\n  <Item key=\"right\" value=\"R&quot;R\" />\n" + Footer;
        EXPECT_TRUE(store.MergeXml(xml));
        break;
      }
      case Origin::LoadedUtf16: EXPECT_TRUE(store.MergeXml(Utf16(WrittenLayout(items)))); break;
      case Origin::Copied: {
        const SettingsProvider source = StoreOf(items);
        store = SettingsProvider(source);
        break;
      }
    }
    return store;
  }
};

TEST_P(SettingsOverwriteTest, ShorterLongerAndEqualValuesReadSaveAndReload) {
  const struct {
    const char* name;
    std::string initial;
    std::vector<std::string> next;  // set one after the other
  } cases[] = {
      {"shorter", "a fairly long value", {"short"}},
      {"to empty", "value", {""}},
      {"from empty", "", {"now something"}},
      {"longer", "ab", {"a much longer value than before"}},
      {"equal length", "abcdef", {"uvwxyz"}},
      {"same text", "same", {"same"}},
      {"prefix of itself", "prefix-and-more", {"prefix"}},
      {"suffix of itself", "and-more-suffix", {"suffix"}},
      {"shrinking then growing", "0123456789", {"01234", "0", "", "0123", "0123456789abcdef", "x"}},
      {"with entities", "&amp; &lt; &gt; \"q\" &#10;", {"&<", "&<>\"\n\t", "&"}},
      {"long to long", std::string(5000, 'a'), {std::string(4999, 'b'), std::string(6000, 'c'), std::string(10, 'd')}},
  };
  TempDir temp;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsProvider store = Make(c.initial);
    Model model;
    model.Set("left", "L&L<>");
    model.Set("k", c.initial);
    model.Set("right", "R\"R");
    ASSERT_TRUE(Matches(store, model));
    for (const std::string& value : c.next) {
      const bool changed = store.SetValue("k", value);
      EXPECT_EQ(changed, *model.Get("k") != value);
      model.Set("k", value);
      ASSERT_TRUE(Matches(store, model)) << "after setting '" << value << "'";
    }
    ASSERT_TRUE(store.Save(temp.File("store.xml")));
    SettingsProvider reloaded;
    ASSERT_TRUE(reloaded.Load(temp.File("store.xml")));
    EXPECT_TRUE(Matches(reloaded, model));
    // The reloaded store's own text overwritten in place again.
    reloaded.SetValue("left", "L");
    reloaded.SetValue("right", "");
    model.Set("left", "L");
    model.Set("right", "");
    EXPECT_TRUE(Matches(reloaded, model));
  }
}

std::string OriginName(const ::testing::TestParamInfo<Origin>& info) {
  static const char* const names[] = {"Set", "LoadedPlain", "LoadedWithEntities", "LoadedUtf16", "Copied"};
  return names[static_cast<int>(info.param)];
}
void PrintTo(Origin origin, std::ostream* os) { *os << OriginName({origin, 0}); }

INSTANTIATE_TEST_SUITE_P(Origins, SettingsOverwriteTest,
                         ::testing::Values(Origin::Set, Origin::LoadedPlain, Origin::LoadedWithEntities,
                                           Origin::LoadedUtf16, Origin::Copied),
                         OriginName);

// ---- 3. reclaiming storage ---------------------------------------------------------------

// Long runs of writes and removals, with loads, copies and clones among them, enough to make
// the store reclaim its overwritten text many times; every read must match the model.
class SettingsChurnTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SettingsChurnTest, EveryReadMatchesTheModelThroughReclaiming) {
  std::mt19937 rng(GetParam());
  const std::vector<std::string> pool = KeyPool(rng, 60);
  SettingsProvider store;
  Model model;
  std::shared_ptr<SettingsProvider> clone;
  Model cloneModel;

  const auto value = [&] {
    // Mostly long values, so that overwritten text piles up quickly.
    std::string text = RandomText(rng);
    if (Below(rng, 2) == 0) text += std::string(200 + Below(rng, 3000), static_cast<char>('a' + Below(rng, 26)));
    return text;
  };
  for (int step = 0; step < 6000; ++step) {
    const std::string& key = pool[Below(rng, pool.size())];
    const size_t op = Below(rng, 100);
    if (op < 45) {
      const std::string text = value();
      store.SetValue(key, text);
      model.Set(key, text);
    } else if (op < 65) {
      // Shrink a present value to a part of itself, in place.
      if (const std::optional<std::string> old = model.Get(key)) {
        // Cut on character boundaries: a part of a character is no text.
        const auto boundary = [&](size_t at) {
          while (at < old->size() && (static_cast<unsigned char>((*old)[at]) & 0xC0) == 0x80) ++at;
          return at;
        };
        const size_t from = boundary(Below(rng, old->size() + 1) / 2);
        const size_t to = boundary(std::min(old->size(), from + Below(rng, old->size() + 1) / 2));
        const std::string text = old->substr(from, to - from);
        store.SetValue(key, text);
        model.Set(key, text);
      }
    } else if (op < 75) {
      EXPECT_EQ(store.Remove(key), model.Remove(key));
    } else if (op < 80) {
      store.SetItem(key, std::nullopt);
      model.Remove(key);
    } else if (op < 82) {
      const std::string prefix = "Group" + std::to_string(Below(rng, 5)) + ".Key" + std::to_string(Below(rng, 10));
      EXPECT_EQ(store.RemoveStartsWith(prefix), model.RemoveStartsWith(prefix));
    } else if (op < 90) {
      const Items items = RandomItems(rng, pool, 1 + Below(rng, 30));
      const std::string xml = Below(rng, 4) == 0 ? Utf16(WrittenLayout(items)) : WrittenLayout(items);
      ASSERT_TRUE(store.MergeXml(xml));
      model.Merge(items);
    } else if (op < 93) {
      // A copy takes over; the old store goes away.
      SettingsProvider copy(store);
      store = SettingsProvider();
      store = copy;
    } else if (op < 95) {
      SettingsProvider moved(std::move(store));
      EXPECT_EQ(store.Count(), 0u);
      store = std::move(moved);
    } else if (op < 97) {
      if (clone) {
        ASSERT_TRUE(Matches(*clone, cloneModel)) << "clone changed at step " << step;
      }
      clone = store.Clone();
      cloneModel = model;
    } else if (op < 98) {
      SettingsProvider other;
      const Items items = RandomItems(rng, pool, 10);
      for (const auto& [k, v] : items) other.SetValue(k, v);
      store.Copy(other);
      model.Merge(ModelOf(items).Entries());
    } else if (op == 98 && Below(rng, 10) == 0) {
      store.Clear();
      model.Clear();
    }
    ASSERT_EQ(store.Item(key), model.Get(key)) << "step " << step;
    if (step % 100 == 0) {
      ASSERT_TRUE(Matches(store, model)) << "step " << step;
    }
  }
  EXPECT_TRUE(Matches(store, model));
  if (clone) {
    EXPECT_TRUE(Matches(*clone, cloneModel));
  }
  SettingsProvider reloaded;
  ASSERT_TRUE(reloaded.MergeXml(store.ToXml()));
  EXPECT_TRUE(Matches(reloaded, model));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SettingsChurnTest, ::testing::Range<uint32_t>(1, 7));

// A loaded file's text is reclaimed once its values are all replaced; its keys must survive.
TEST(SettingsReclaimTest, KeysReadFromAFileSurviveReplacingEveryValue) {
  Items items;
  for (int i = 0; i < 300; ++i) items.emplace_back("Loaded.Key&" + std::to_string(i), std::string(400, 'v'));
  SettingsProvider store;
  ASSERT_TRUE(store.MergeXml(WrittenLayout(items)));
  Model model = ModelOf(items);
  for (int round = 0; round < 4; ++round)
    for (int i = 0; i < 300; ++i) {
      const std::string text(500 + round * 100, static_cast<char>('a' + round));
      store.SetValue(items[i].first, text);
      model.Set(items[i].first, text);
    }
  EXPECT_TRUE(Matches(store, model));
  for (int i = 0; i < 300; i += 2) {
    store.Remove(items[i].first);
    model.Remove(items[i].first);
  }
  EXPECT_TRUE(Matches(store, model));
  for (int i = 1; i < 300; i += 2) EXPECT_TRUE(store.ContainsKey(items[i].first));
}

// ---- 4. copies and moves -----------------------------------------------------------------

TEST(SettingsCopyTest, ACopyKeepsItsContentWhateverHappensToTheSource) {
  TempDir temp;
  const Items first = {{"a", "alpha value"}, {"b&", "<beta>"}, {"c", ""}, {"d", std::string(3000, 'd')}};
  const Items second = {{"x", "other"}, {"a", "replaced"}};
  const std::string firstPath = temp.Write("first.xml", WrittenLayout(first));
  const std::string secondPath = temp.Write("second.xml", WrittenLayout(second));
  const Model model = ModelOf(first);

  const struct {
    const char* name;
    void (*change)(SettingsProvider&, const std::string&);
  } changes[] = {
      {"values shortened in place", [](SettingsProvider& s, const std::string&) {
         s.SetValue("a", "al");
         s.SetValue("b&", "<");
         s.SetValue("d", "d");
       }},
      {"values lengthened", [](SettingsProvider& s, const std::string&) { s.SetValue("a", std::string(100000, 'z')); }},
      {"keys removed", [](SettingsProvider& s, const std::string&) {
         s.Remove("a");
         s.RemoveStartsWith("b");
       }},
      {"cleared", [](SettingsProvider& s, const std::string&) { s.Clear(); }},
      {"another file loaded", [](SettingsProvider& s, const std::string& path) { EXPECT_TRUE(s.Load(path)); }},
      {"overwritten by assignment", [](SettingsProvider& s, const std::string&) { s = SettingsProvider(); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    for (int how = 0; how < 3; ++how) {
      auto source = std::make_unique<SettingsProvider>(144);
      ASSERT_TRUE(source->Load(firstPath));  // texts in the file's own buffer
      SettingsProvider assigned;
      assigned.SetValue("stale", "gone after the assignment");
      SettingsProvider constructed(*source);
      assigned = *source;
      std::shared_ptr<SettingsProvider> cloned = source->Clone();
      if (how == 0) change.change(*source, secondPath);
      if (how == 1) source.reset();
      if (how == 2) {
        change.change(*source, secondPath);
        source.reset();
      }
      EXPECT_TRUE(Matches(constructed, model));
      EXPECT_TRUE(Matches(assigned, model));
      EXPECT_TRUE(Matches(*cloned, model));
      EXPECT_EQ(constructed.Dpi(), 144);
      EXPECT_EQ(assigned.Dpi(), 144);
      EXPECT_EQ(cloned->Dpi(), 144);
      // And a copy's own in-place writes do not reach other copies.
      constructed.SetValue("a", "A");
      EXPECT_EQ(assigned.Item("a"), "alpha value");
      EXPECT_EQ(cloned->Item("a"), "alpha value");
    }
  }
}

TEST(SettingsCopyTest, SelfAssignmentKeepsTheContent) {
  SettingsProvider store = StoreOf({{"a", "1"}, {"b", "2"}});
  const SettingsProvider& same = store;
  store = same;
  EXPECT_TRUE(Matches(store, ModelOf({{"a", "1"}, {"b", "2"}})));
  store.Copy(store);
  EXPECT_TRUE(Matches(store, ModelOf({{"a", "1"}, {"b", "2"}})));
}

TEST(SettingsCopyTest, ACloneMadeAfterReclaimingIsIndependent) {
  SettingsProvider store;
  Model model;
  // Enough replaced text to be reclaimed several times over.
  for (int i = 0; i < 2000; ++i) {
    const std::string key = "k" + std::to_string(i % 20);
    const std::string text = std::to_string(i) + std::string(500, static_cast<char>('a' + i % 26));
    store.SetValue(key, text);
    model.Set(key, text);
  }
  const std::shared_ptr<SettingsProvider> clone = store.Clone();
  const Model snapshot = model;
  for (int i = 0; i < 2000; ++i) {
    const std::string key = "k" + std::to_string(i % 25);
    if (i % 7 == 0) {
      store.Remove(key);
      model.Remove(key);
    } else {
      const std::string text = std::string(i % 600, 'q');
      store.SetValue(key, text);
      model.Set(key, text);
    }
  }
  EXPECT_TRUE(Matches(store, model));
  EXPECT_TRUE(Matches(*clone, snapshot));
  clone->SetValue("k0", "clone only");
  EXPECT_EQ(store.Item("k0"), model.Get("k0"));
}

TEST(SettingsMoveTest, AMovedFromStoreIsEmptyAndUsable) {
  TempDir temp;
  const Items items = {{"a", "1"}, {"b", "&two&"}, {"c", std::string(5000, 'c')}};
  const std::string path = temp.Write("s.xml", WrittenLayout(items));
  for (const bool byAssignment : {false, true}) {
    SCOPED_TRACE(byAssignment ? "assignment" : "construction");
    SettingsProvider source;
    ASSERT_TRUE(source.Load(path));
    source.SetValue("d", "set after loading");
    Model model = ModelOf(items);
    model.Set("d", "set after loading");

    SettingsProvider target;
    if (byAssignment) {
      target.SetValue("old", "replaced by the move");
      target = std::move(source);
    } else {
      SettingsProvider constructed(std::move(source));
      target = std::move(constructed);
    }
    EXPECT_TRUE(Matches(target, model));
    // The moved texts stay where they were: the target can shorten them in place.
    target.SetValue("c", "c");
    model.Set("c", "c");
    EXPECT_TRUE(Matches(target, model));

    EXPECT_EQ(source.Count(), 0u);
    EXPECT_TRUE(source.Keys().empty());
    EXPECT_FALSE(source.ContainsKey("a"));
    EXPECT_EQ(source.Item("b"), std::nullopt);
    EXPECT_EQ(source.ToXml(), Header + Footer);

    source.SetValue("a", "again");
    ASSERT_TRUE(source.Load(path));
    source.SetValue("e", "new");
    Model reused = ModelOf(items);
    reused.Set("e", "new");
    EXPECT_TRUE(Matches(source, reused));
    EXPECT_TRUE(Matches(target, model));
  }
}

// ---- 5. merging a second file ------------------------------------------------------------

class SettingsMergeTest : public ::testing::TestWithParam<int> {
 protected:
  // The file form under test: written layout, general reader, or converted encoding.
  std::string Form(const Items& items) const {
    const std::string xml = WrittenLayout(items);
    if (GetParam() == 1) return Bom + xml;
    if (GetParam() == 2) return Utf16(xml);
    return xml;
  }
};

TEST_P(SettingsMergeTest, LastValueWinsInTheFirstPlace) {
  const auto many = [](const char* prefix, int count) {
    Items items;
    for (int i = 0; i < count; ++i) items.emplace_back(prefix + std::to_string(i), "v" + std::to_string(i));
    return items;
  };
  const auto join = [](Items a, const Items& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* name;
    Items present;
    std::vector<Items> files;
  } cases[] = {
      {"new keys appended", {{"a", "1"}, {"b", "2"}}, {{{"c", "3"}, {"d", "4"}}}},
      {"present key replaced", {{"a", "1"}, {"b", "2"}}, {{{"b", "two"}, {"a", "one"}}}},
      {"key repeated in the file", {{"a", "1"}}, {{{"b", "first"}, {"c", "x"}, {"b", "second"}, {"b", "third"}}}},
      {"present key repeated in the file", {{"a", "1"}, {"b", "2"}}, {{{"a", "x"}, {"c", "3"}, {"a", "y"}}}},
      {"repeat to empty and back", {{"a", "1"}}, {{{"a", ""}, {"b", ""}, {"b", "now"}}}},
      {"into an empty store", {}, {{{"a", "1"}, {"a", "2"}}}},
      {"empty file", {{"a", "1"}}, {{}}},
      {"two files in turn", {{"a", "1"}}, {{{"b", "2"}, {"a", "x"}}, {{"c", "3"}, {"b", "y"}, {"c", "z"}}}},
      {"many keys over few", {{"p0", "kept"}}, {join(many("p", 200), many("q", 100))}},
      {"few keys over many", many("p", 200), {{{"p150", "new"}, {"z", "1"}, {"p3", "n"}}}},
      {"many repeats over many", many("p", 100), {join(many("q", 150), join(many("p", 120), many("q", 60)))}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsProvider store = StoreOf(c.present);
    Model model = ModelOf(c.present);
    for (const Items& file : c.files) {
      ASSERT_TRUE(store.MergeXml(Form(file)));
      model.Merge(file);
      ASSERT_TRUE(Matches(store, model));
    }
    // The key lookup is sound after the merge: removing and re-adding every key in turn
    // keeps the rest readable.
    const std::vector<std::string> keys = model.Keys();
    for (size_t i = 0; i < keys.size(); i += 3) {
      EXPECT_TRUE(store.Remove(keys[i]));
      model.Remove(keys[i]);
    }
    ASSERT_TRUE(Matches(store, model));
    for (size_t i = 0; i < keys.size(); i += 3) {
      store.SetValue(keys[i], "back");
      model.Set(keys[i], "back");
    }
    EXPECT_TRUE(Matches(store, model));
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, SettingsMergeTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 0 ? "Written" : info.param == 1 ? "WithBom" : "Utf16");
                         });

}  // namespace
