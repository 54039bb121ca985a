#pragma once
// A hook that sees every step of Load and Terminate as it starts, with the file, folder or
// store the step reads or writes. Tests use it to follow the order of the steps and to make a
// step fail; nothing is installed in a normal run.

#include <functional>
#include <string>

namespace Halvex::Application::Detail {

enum class Sequence { Load, Terminate };

// Called before the step's work; a step that reads two files is announced once per file.
// An exception thrown by the observer ends the sequence at that step, as a failing step would.
using StepObserver = std::function<void(Sequence sequence, int step, const std::string& source)>;

void SetStepObserver(StepObserver observer);
void NotifyStep(Sequence sequence, int step, const std::string& source);

}  // namespace Halvex::Application::Detail
