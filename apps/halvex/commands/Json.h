#pragma once
// The program's machine-readable output (--json): one JSON document per command on standard
// output, UTF-8, members in a fixed order. Only writing is needed, so a small writer does.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Halvex::Cli::Json {

// text as a JSON string: quotes, backslashes and control characters escaped.
inline std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// A JSON value already written out.
struct Value {
  std::string Text;
};

inline Value String(const std::string& text) { return {Quote(text)}; }
inline Value String(const std::optional<std::string>& text) { return {text ? Quote(*text) : "null"}; }
inline Value Number(std::int64_t number) { return {std::to_string(number)}; }
inline Value Bool(bool value) { return {value ? "true" : "false"}; }

class Object {
 public:
  Object& Add(const std::string& name, const Value& value) {
    members_.emplace_back(name, value.Text);
    return *this;
  }
  Value Done() const {
    std::string out = "{";
    for (size_t i = 0; i < members_.size(); ++i) {
      if (i) out += ", ";
      out += Quote(members_[i].first);
      out += ": ";
      out += members_[i].second;
    }
    return {out + "}"};
  }

 private:
  std::vector<std::pair<std::string, std::string>> members_;
};

class Array {
 public:
  Array& Add(const Value& value) {
    items_.push_back(value.Text);
    return *this;
  }
  Value Done() const {
    std::string out = "[";
    for (size_t i = 0; i < items_.size(); ++i) {
      if (i) out += ", ";
      out += items_[i];
    }
    return {out + "]"};
  }

 private:
  std::vector<std::string> items_;
};

}  // namespace Halvex::Cli::Json
