#pragma once
// Fixed user-interface texts used by the file dialogs and the colour names.

namespace Halvex::Application {

class LanguageText {
 public:
  LanguageText() = delete;

  // The texts of the application's own dialogs: the file dialogs' titles (Text01, Text02),
  // the paper colour's name (Text03) and the file errors (Error01 to Error03).
  class Application {
   public:
    Application() = delete;

    static constexpr char Text01[] = "Save as";
    static constexpr char Text02[] = "Open";
    static constexpr char Text03[] = "Paper color";
    static constexpr char Error01[] = "File name is not enable.";
    // The double spaces after the full stops are part of the text.
    static constexpr char Error02[] =
        "An specified caliper is too long.  Please give me the caliper on under 260 "
        "characters.  But please make a fullwidth character under 297 characters as two "
        "characters when a fullwidth character is included.";
    static constexpr char Error03[] = "File format is invalid.";
  };
};

}  // namespace Halvex::Application
