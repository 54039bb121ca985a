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
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  std::string Name;
  std::string Company;
  std::string Department;
  std::string MailAddress;
  std::string TelephoneNumber;
  std::string SerialNumber;

  using DataDocument::Load;
  // Takes the values of the keys the store holds; false, changing nothing, when it holds none.
  bool Load(const SettingsProvider& store);
  // Writes every value into the store.
  void Save(SettingsProvider& store) const;
  using DataDocument::Save;
  // Removes the user information keys from the store.
  static void RemoveParameters(SettingsProvider& store);
  // "UserInfo.Name", "UserInfo.Company", "UserInfo.Department", "UserInfo.MailAddress",
  // "UserInfo.TelephoneNumber", "UserInfo.SerialNumber".
  static const std::array<std::string_view, 6>& Keys();

  friend bool operator==(const UserInfo& a, const UserInfo& b);
};

}  // namespace Halvex::Tools
