/*
 * Moves six text fields between a UserInfo, an XML element and a settings store. The loops run
 * over parallel arrays, with one index joining an element name, a store key and a member.
 */
#include "halvex/tools/reference/UserInfo.h"

#include <pugixml.hpp>

#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Tools {

namespace {

// The fields in key order, so the file, the store and the comparison use one list.
constexpr std::array<std::string_view, 6> fieldNames = {"Name", "Company", "Department",
                                                        "MailAddress", "TelephoneNumber", "SerialNumber"};
// The order must match fieldNames and both Fields overloads; a swap in one of them would put a
// value in the wrong field without an error.
constexpr std::array<std::string_view, 6> keys = {"UserInfo.Name", "UserInfo.Company", "UserInfo.Department",
                                                  "UserInfo.MailAddress", "UserInfo.TelephoneNumber",
                                                  "UserInfo.SerialNumber"};

// The pointers refer to the members of `info`, so the array must not outlive it.
std::array<std::string*, 6> Fields(UserInfo& info) {
  return {&info.Name, &info.Company, &info.Department, &info.MailAddress, &info.TelephoneNumber, &info.SerialNumber};
}
std::array<const std::string*, 6> Fields(const UserInfo& info) {
  return {&info.Name, &info.Company, &info.Department, &info.MailAddress, &info.TelephoneNumber, &info.SerialNumber};
}

}  // namespace

const std::array<std::string_view, 6>& UserInfo::Keys() { return keys; }

bool UserInfo::ReadXml(const pugi::xml_node& root) {
  const auto fields = Fields(*this);
  // A missing element gives an empty text in pugixml, so its field is cleared rather than left as
  // it was.
  for (size_t i = 0; i < fields.size(); ++i)
    *fields[i] = root.child(std::string(fieldNames[i]).c_str()).text().get();
  return true;
}

void UserInfo::WriteXml(pugi::xml_node& root) const {
  const auto fields = Fields(*this);
  for (size_t i = 0; i < fields.size(); ++i)
    root.append_child(std::string(fieldNames[i]).c_str()).text().set(fields[i]->c_str());
}

// One present key is enough for a load, and then all six fields are overwritten, the missing ones
// with "". With no key present the object stays as it was.
bool UserInfo::Load(const SettingsProvider& store) {
  bool any = false;
  for (std::string_view key : keys) any = any || store.ContainsKey(std::string(key));
  if (!any) return false;
  const auto fields = Fields(*this);
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = store.GetString(std::string(keys[i]), "");
  return true;
}

void UserInfo::Save(SettingsProvider& store) const {
  const auto fields = Fields(*this);
  // Empty fields are stored too, so a later Load finds the keys and returns true.
  for (size_t i = 0; i < fields.size(); ++i) store.SetValue(std::string(keys[i]), *fields[i]);
}

void UserInfo::RemoveParameters(SettingsProvider& store) {
  for (std::string_view key : keys) store.Remove(std::string(key));
}

bool operator==(const UserInfo& a, const UserInfo& b) {
  const auto x = Fields(a);
  const auto y = Fields(b);
  for (size_t i = 0; i < x.size(); ++i)
    if (*x[i] != *y[i]) return false;
  return true;
}

}  // namespace Halvex::Tools
