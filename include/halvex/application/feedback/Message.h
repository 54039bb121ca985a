#pragma once
// The one road by which texts reach the user: the message bar of the host's main window
// (MainForm::MessageBar) at five levels, and two stocks that collect texts now and report
// them later.
//
// Every report is dropped in the batch run mode. Debug texts are shown only while debug
// output is on (the debug flags loaded and enabled); with a non-empty debug flag name also
// only while that flag is set. The list overloads make both tests once, before the first
// text; the bar is fetched anew for each text.
//
// Reports made before the host window is stored are held, with their level, and reach the
// bar in their order before the next report once the window exists. At most 1000 are held; any further
// one is written to standard error instead, so no text is lost and memory stays bounded.
// Reporting never throws for a missing window. The notices about the user's files that
// could not be read or saved (Application::UnreadableFiles, FailedSaves) arrive here as
// warnings, each once.
//
// Threads: any thread may report and stock. The bar is called on the reporting thread, with
// no lock of the library held (a bar may report again); texts of different threads may
// interleave, those of one call keep their order. The stocks, the held reports and the
// timekeeper's laps are guarded, so concurrent use neither corrupts them nor loses or
// repeats an entry: a flush takes the whole stock at once and reports each entry once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "halvex/application/feedback/MessageFormat.h"

namespace Halvex::Application {

// An ordered list of texts (also what an array of texts is written as).
using StringCollection = std::vector<std::string>;

class Message {
 public:
  Message() = delete;

  // Shows the text at the Error level of the message bar.
  static void Error(const std::string& message);
  // Each text of the list in order, at the Error level; nothing in the batch run mode.
  static void Error(const StringCollection& messages);
  // Shows the text at the Warning level.
  static void Warning(const std::string& message);
  // Each text of the list in order, at the Warning level.
  static void Warning(const StringCollection& messages);
  // Shows the text at the Information level, the bar not brought into view (showBar false
  // unless given).
  static void Information(const std::string& message);
  // The text at the Information level; showBar true brings the bar into view for it.
  static void Information(const std::string& message, bool showBar);
  // Each text of the list in order, at the Information level, the bar not brought into view.
  static void Information(const StringCollection& messages);
  // Each text of the list in order, at the Information level, showBar passed with each.
  static void Information(const StringCollection& messages, bool showBar);
  // Shows the text at the Normal level, the level of ordinary progress and status texts.
  static void Normal(const std::string& message);
  // The format filled from args (halvex/application/feedback/MessageFormat.h). The text is
  // composed in every run mode, so a bad format throws MessageFormatError also in batch runs.
  static void Normal(const std::string& format, const FormatArguments& args);
  // Shows each text of the list in order at the Normal level.
  static void Normal(const StringCollection& messages);
  // Shows the text at the Debug level, only while the general debug output is on.
  static void Debug(const std::string& message);
  // Each text of the list in order, at the Debug level, while debug output is on.
  static void Debug(const StringCollection& messages);
  // An empty debugFlag is the general debug switch alone; a named one must be set as well,
  // else nothing is shown.
  static void Debug(const std::string& debugFlag, const std::string& message);
  // Each text of the list in order, at the Debug level, under the same test of debugFlag.
  static void Debug(const std::string& debugFlag, const StringCollection& messages);

  // The idle stock: texts kept in order, duplicates included, without looking at the run
  // mode or the window, and reported at the Normal level by FlushIdleStock.
  static void IdleStock(const std::string& message);
  // Stocks the format filled from args; a bad format throws MessageFormatError at once.
  static void IdleStock(const std::string& format, const FormatArguments& args);
  // Stocks each text of the list in order.
  static void IdleStock(const StringCollection& messages);
  // Takes the whole idle stock and reports each text at the Normal level, in order; the
  // stock is left empty (not null). Nothing happens before the first IdleStock call.
  static void FlushIdleStock();
  // A copy of the idle stock; null until the first IdleStock call.
  static std::optional<StringCollection> idleStockMessages();

  // Texts merged by exact (case-sensitive) equality and reported once each by Flush, in the
  // order of their first stocking, at the level they received last.
  class Stock {
   public:
    Stock() = delete;

    // Names the level a stocked text is reported at (Flags), the level it received last.
    class StockMessage {
     public:
      enum class Flags : int32_t {
        Normal = 0,
        Error = 1,
        Warning = 2,
        Information = 3,
        Debug = 4,
      };
    };

    // Stocks the text to be reported at the Error level. A text already stocked keeps its
    // place and takes this level.
    static void Error(const std::string& message);
    // Stocks each text of the list at the Error level.
    static void Error(const StringCollection& messages);
    // Stocks the text to be reported at the Warning level.
    static void Warning(const std::string& message);
    // Stocks each text of the list at the Warning level.
    static void Warning(const StringCollection& messages);
    // Stocks the text to be reported at the Information level (the bar is not brought into
    // view for it).
    static void Information(const std::string& message);
    // Stocks each text of the list at the Information level.
    static void Information(const StringCollection& messages);
    // Stocks the text to be reported at the Normal level.
    static void Normal(const std::string& message);
    // Stocks the format filled from args at the Normal level; a bad format throws
    // MessageFormatError at once.
    static void Normal(const std::string& format, const FormatArguments& args);
    // Stocks each text of the list to be reported at the Normal level.
    static void Normal(const StringCollection& messages);
    // A Debug entry remembers its debug flag (none for these two); whether it is shown is
    // decided when it is flushed.
    static void Debug(const std::string& message);
    // Stocks each text of the list as a Debug entry without a debug flag.
    static void Debug(const StringCollection& messages);
    // Debug entries under a named debug flag (empty: the general switch alone), shown at the
    // flush only if debug output and that flag are on then.
    static void Debug(const std::string& debugFlag, const std::string& message);
    // Stocks each text of the list as a Debug entry under debugFlag.
    static void Debug(const std::string& debugFlag, const StringCollection& messages);

    // Reports every entry and empties the stock.
    static void Flush();
    // Empties the stock without reporting.
    static void Clear();
    // True when the text is stocked and its last level is Warning.
    static bool WarningContains(const std::string& message);
    // Removes the text whatever its level. Stocked again later, it is reported after the
    // entries stocked before that.
    static void WarningRemove(const std::string& message);
    // The first stocked text (in the order of first stocking) that begins with message, or
    // the empty text. The test is case-sensitive and takes canonically equivalent texts as
    // equal: both texts are normalised (NFC, with utf8proc) and compared code point by code
    // point, and a match may not end inside a combining sequence of the stocked text
    // ("a" does not begin "a\u0301", which is "á"). Texts that are not valid UTF-8 are
    // compared byte for byte. An empty message matches the first entry.
    static std::string FindStartsWith(const std::string& message);
  };
};

}  // namespace Halvex::Application
