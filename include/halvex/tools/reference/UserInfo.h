#pragma once
// The user's registration details: kept in the file "UserInfo.dat" and, in older
// installations, in the parameters store under the keys of Keys().

#include <array>
#include <string>
#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class SettingsProvider;

class UserInfo : public Document<UserInfo> {
 public:
  std::string_view RootElementName() const override { return "UserInfo"; }
  // Sets each field from the text of the root's child element of the field's name (Name,
  // Company, Department, MailAddress, TelephoneNumber, SerialNumber); a missing one gives "".
  bool ReadXml(const pugi::xml_node& root);
  // Writes the six fields as child elements of those names, in that order.
  void WriteXml(pugi::xml_node& root) const override;

  std::string Name;
  std::string Company;
  std::string Department;
  std::string MailAddress;
  std::string TelephoneNumber;
  std::string SerialNumber;

  // Loads "UserInfo.dat" (or any file or stream of that form) as every document does.
  using DataDocument::Load;
  // Takes the values of the keys the store holds; false, changing nothing, when it holds none.
  bool Load(const SettingsProvider& store);
  // Writes every value into the store.
  void Save(SettingsProvider& store) const;
  // Saves the details as a file or stream, as every document does.
  using DataDocument::Save;
  // Removes the user information keys from the store.
  static void RemoveParameters(SettingsProvider& store);
  // "UserInfo.Name", "UserInfo.Company", "UserInfo.Department", "UserInfo.MailAddress",
  // "UserInfo.TelephoneNumber", "UserInfo.SerialNumber".
  static const std::array<std::string_view, 6>& Keys();

  friend bool operator==(const UserInfo& a, const UserInfo& b);
};

}  // namespace Halvex::Tools
