// Links against the installed libraries and calls into each of them.
#include <halvex/halvex.h>

#include <iostream>

int main() {
  using namespace Halvex;
  Tools::SettingsProvider store;
  store.SetValue("Consumer.Answer", 42);
  const std::string id = Math::GUID::NewID();
  std::cout << "halvex " << Application::LibraryVersion() << " store=" << store.GetInt32("Consumer.Answer", 0)
            << " id=" << id << "\n";
  return store.GetInt32("Consumer.Answer", 0) == 42 && id.size() == 36 ? 0 : 1;
}
