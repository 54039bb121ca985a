#pragma once
// Conversions between texts and numbers in the one invariant form the stored files use, and
// the checks of names and paths the user types.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Math {

class StringConvert {
 public:
  StringConvert() = delete;

  // The blanks around values in the stored files, and the only characters any reader of
  // the library trims: the four XML white-space characters (space, tab, carriage return, line
  // feed). They pad hand-edited attribute values and CSV fields, and a carriage return ends
  // each line of a file written on Windows. No other character (form feed, no-break space,
  // ideographic space) is a blank: it is kept as part of the text.
  static constexpr std::string_view Blanks = " \t\r\n";
  // The text without blanks at either end.
  static std::string_view Trim(std::string_view text);

  // The one reading of a stored number or boolean, shared by every reader of the library:
  // the settings store, the data documents, the reference files and the conversions below.
  // Blanks around the text are ignored; anything else left over makes it unreadable (an
  // empty optional). The same in every locale.
  //
  // Numbers are decimal, as std::to_chars writes them: an optional "-" or a single "+", then
  // digits (for the floating types also a "." and an exponent: "1.5", ".5", "5.", "1e-06",
  // "1E3"). No hexadecimal, no digit grouping, no decimal comma. A value outside the type's
  // range (for the floating types also one that underflows to zero, "1e-400") is
  // unreadable. The floating types also read "inf", "infinity" and "nan" in any letter case
  // and with a sign, since a store or document that holds such a value writes it that way.
  static std::optional<int32_t> ParseInt32(std::string_view text);
  // An unsigned 32-bit integer by the rule above; any "-" (even "-0") makes it unreadable.
  static std::optional<uint32_t> ParseUInt32(std::string_view text);
  // A signed 64-bit integer by the rule above.
  static std::optional<int64_t> ParseInt64(std::string_view text);
  // An unsigned 64-bit integer by the rule above; any "-" (even "-0") makes it unreadable.
  static std::optional<uint64_t> ParseUInt64(std::string_view text);
  // A single-precision number by the rule above, out of range beyond the float range.
  static std::optional<float> ParseSingle(std::string_view text);
  // A double-precision number by the rule above.
  static std::optional<double> ParseDouble(std::string_view text);
  // Booleans: "true" or "false" in any letter case (the settings store writes "True", the
  // documents "true"), or "1" and "0" as hand-edited files have them. Nothing else
  // ("yes", "on", "2", "01").
  static std::optional<bool> ParseBoolean(std::string_view text);

  // The base key of a parameter key: every parenthesised group is removed and the rest is
  // trimmed of blanks at both ends ("Pipe.Size(mm)(A)" -> "Pipe.Size"). Groups are
  // found the way callers append them back: a "(" up to the next ")" after it, then on from
  // the character after that ")". A "(" without a later ")" is not a group; it and the rest
  // stay in the result.
  static std::string GetParameterName(std::string_view key);

  // Whether a path is short enough to be used: fewer than 260 characters (Unicode code
  // points); when it holds a fullwidth character (East Asian Width W or F, which counts as
  // two; ambiguous-width characters and combining marks count one), its counted length must
  // be under 297 instead. Bytes that are not valid UTF-8 (overlong forms, surrogates, values
  // above U+10FFFF, cut-off sequences) count as one character each.
  static bool IsValidPathLength(std::string_view path);

  // Whether `name` is usable as a file name on Windows and on POSIX systems. When `isPath`
  // is true, `name` is a path and only its last part (after the last directory separator) is
  // checked. Rejected: empty, "." and "..", invalid UTF-8, more than 255 bytes, control
  // characters (U+0000-U+001F, U+007F), any of < > : " / \ | ? *, a trailing dot or space,
  // and the device names CON, PRN, AUX, NUL, COM0-9, LPT0-9 (also with the superscript
  // digits) in any letter case, alone or followed by an extension ("nul.txt").
  static bool IsValidPathName(std::string_view name, bool isPath);

  // The numbers of a ","-separated list in invariant form ("." as decimal point, optional
  // sign and exponent, "inf" and "nan" accepted); blanks around each item are
  // ignored. A text of only blanks gives an empty list. When any item is not a number
  // (an empty item included) or lies outside the range of double, the result is empty: no
  // list with shifted or missing positions is ever returned.
  static std::vector<double> ToDoubleArray(std::string_view text);

  // The shortest text of each value that reads back as exactly that value (std::to_chars),
  // joined with `separator`: "0,90", "-0", "1e+300", "5e-324". ToDoubleArray reads it back
  // bit for bit (NaN payloads aside).
  static std::string Join(std::span<const double> values, char separator);

  // The decimal integer a text holds (optional "+" or "-", digits, blanks around
  // ignored). A text that is not such a number, or one outside the int32 range, gives 0.
  static int32_t ToInt32(std::string_view text);
  // The same, telling failure apart: false leaves `value` unchanged.
  static bool TryToInt32(std::string_view text, int32_t& value);
};

}  // namespace Halvex::Math
