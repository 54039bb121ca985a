/*
 * Runs a step by starting this same test program again, limited to the current test, and telling
 * it the step through environment variables. The parent makes a named event, waits on it together
 * with the process handle, and reads the exit code at the end. In the child the test body calls
 * StepAskedOfThisProcess and then RunAskedStepAndExit, which opens that event by name and leaves
 * with the step's status. Those calls must come before the body's own work, or the child would run
 * the whole test and start children of its own.
 */
#include "ChildStep.h"

#include <gtest/gtest.h>

#include "os/windows/Win32.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "os/windows/Utf16.h"

namespace Halvex::Testing::Reliability {
namespace {

using OS::Windows::ToUtf16;

constexpr const wchar_t* kStepVariable = L"HALVEX_CHILD_STEP";
constexpr const wchar_t* kRootVariable = L"HALVEX_CHILD_ROOT";
constexpr const wchar_t* kReadyVariable = L"HALVEX_CHILD_READY";
// TerminateProcess's exit code for a killed child.
constexpr UINT kKilledExitCode = 0xDEAD;

std::wstring Variable(const wchar_t* name) {
  std::vector<wchar_t> buffer(32768);
  const DWORD length = ::GetEnvironmentVariableW(name, buffer.data(), static_cast<DWORD>(buffer.size()));
  // A result as large as the buffer or larger is the size needed, not a length copied; like an
  // unset variable it gives an empty string.
  if (length == 0 || length >= buffer.size()) return {};
  return std::wstring(buffer.data(), length);
}

std::wstring ThisProgram() {
  std::vector<wchar_t> buffer(32768);
  const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  return std::wstring(buffer.data(), length);
}

// The current test, as --gtest_filter names it.
std::wstring CurrentTestFilter() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return ToUtf16(std::string(test->test_suite_name()) + "." + test->name());
}

}  // namespace

struct ChildStep::Process {
  HANDLE process = nullptr;
  HANDLE ready = nullptr;  // an event the child sets when it is ready
  int status = 0;
  bool waited = false;
};

// The child gets the step, the folder and the ready event's name in its environment (set here
// for the moment of CreateProcessW, which copies this process's environment).
ChildStep::ChildStep(const std::string& step, const std::string& root, const StepWork&) : process_(new Process) {
  // Process id and counter keep the event names distinct, so one child cannot signal the event of
  // another: the second child of process 1234 gets a name ending in 1234-1.
  static std::atomic<unsigned> children{0};
  const std::wstring eventName = L"Local\\halvex-child-ready-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                 std::to_wstring(children.fetch_add(1));
  // Manual reset, initially unset: once the child sets the event it stays set, so a later
  // WaitUntilReady returns true again.
  process_->ready = ::CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
  if (process_->ready == nullptr) return;
  std::wstring commandLine = L"\"" + ThisProgram() + L"\" --gtest_filter=" + CurrentTestFilter();
  ::SetEnvironmentVariableW(kStepVariable, ToUtf16(step).c_str());
  ::SetEnvironmentVariableW(kRootVariable, ToUtf16(root).c_str());
  ::SetEnvironmentVariableW(kReadyVariable, eventName.c_str());
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION information{};
  const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                        &startup, &information);
  ::SetEnvironmentVariableW(kStepVariable, nullptr);
  ::SetEnvironmentVariableW(kRootVariable, nullptr);
  ::SetEnvironmentVariableW(kReadyVariable, nullptr);
  if (!started) return;
  ::CloseHandle(information.hThread);
  process_->process = information.hProcess;
}

ChildStep::~ChildStep() {
  if (process_->process != nullptr) {
    if (!process_->waited) {
      Kill();
      // TerminateProcess returns before the process is gone, so this wait keeps the child from
      // outliving the object with files still open.
      Wait();
    }
    ::CloseHandle(process_->process);
  }
  if (process_->ready != nullptr) ::CloseHandle(process_->ready);
  delete process_;
}

bool ChildStep::WaitUntilReady() {
  if (process_->process == nullptr) return false;
  // When both are signalled the lowest index is returned, so a child that became ready and has
  // already ended still counts as ready.
  const HANDLE handles[] = {process_->ready, process_->process};
  return ::WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0;
}

void ChildStep::Kill() {
  if (process_->process != nullptr) ::TerminateProcess(process_->process, kKilledExitCode);
}

int ChildStep::Wait() {
  if (process_->process == nullptr) return 2;
  if (!process_->waited) {
    ::WaitForSingleObject(process_->process, INFINITE);
    DWORD code = 2;
    ::GetExitCodeProcess(process_->process, &code);
    process_->waited = true;
    process_->status = code == kKilledExitCode ? kKilled : static_cast<int>(code);
  }
  return process_->status;
}

std::optional<AskedStep> StepAskedOfThisProcess() {
  const std::wstring step = Variable(kStepVariable);
  if (step.empty()) return std::nullopt;
  return AskedStep{OS::Windows::ToUtf8(step), OS::Windows::ToUtf8(Variable(kRootVariable))};
}

void RunAskedStepAndExit(const StepWork& work) {
  const HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, Variable(kReadyVariable).c_str());
  const int status = StepStatus(work, [&] {
    if (ready == nullptr || !::SetEvent(ready)) std::_Exit(3);
  });
  // Straight out: the test program's own ending (the test's result, the resets) is the parent's.
  std::_Exit(status);
}

}  // namespace Halvex::Testing::Reliability
