#pragma once
// What a mail handed to the user's mail program says and to whom it goes.

#include <string>
#include <vector>

namespace Halvex::Tools {

struct MailSenderSetting {
  std::string Subject;
  // The body text.
  std::string Message;
  // One or more recipients separated by "," or ";".
  std::string Address;

  // The recipients of Address: split at every "," and ";", each trimmed of white space,
  // empty pieces left out, in their order.
  std::vector<std::string> Addresses() const;
};

}  // namespace Halvex::Tools
