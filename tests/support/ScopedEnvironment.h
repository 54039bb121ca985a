#pragma once
// Sets (or, with no value, removes) an environment variable for one scope and puts back what
// was there before.

#include <cstdlib>
#include <optional>
#include <string>

namespace Halvex::Testing {

namespace Detail {
#ifdef _WIN32
// _putenv_s changes the C runtime's copy and the process environment that Win32 calls and
// child processes see; an empty value removes the variable.
inline void SetEnvironment(const char* name, const char* value) { ::_putenv_s(name, value); }
inline void RemoveEnvironment(const char* name) { ::_putenv_s(name, ""); }
#else
inline void SetEnvironment(const char* name, const char* value) { ::setenv(name, value, 1); }
inline void RemoveEnvironment(const char* name) { ::unsetenv(name); }
#endif
}  // namespace Detail

class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      Detail::SetEnvironment(name, value->c_str());
    } else {
      Detail::RemoveEnvironment(name);
    }
  }
  ScopedEnvironment(const char* name, const char* value)
      : ScopedEnvironment(name, value ? std::optional<std::string>(value) : std::nullopt) {}
  ~ScopedEnvironment() {
    if (old_) {
      Detail::SetEnvironment(name_.c_str(), old_->c_str());
    } else {
      Detail::RemoveEnvironment(name_.c_str());
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace Halvex::Testing
