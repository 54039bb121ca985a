#pragma once
// The start-up that has to restore the user's data folder, for the kill and full-disk runs:
// the user's Settings.xml holds a value of their own and is in the backup, then damaged in
// the folder, so that Application::Initialize sets it aside and puts the backup back.

#include <cstdint>
#include <functional>
#include <string>

#include "ChildStep.h"
#include "UserFolderRun.h"

namespace Halvex::Testing::Reliability {

inline constexpr int32_t usersUndoCount = 77;  // the sample's default is 50
inline const std::string damagedSettings = "<?xml version=\"1.0\"?><Settings format=\"1\"><Item";

// The copy back to the sample with the user's value, backed up (in a child), then damaged.
void PrepareDamagedStart(const Sample::SampleCopy& copy);

// The steps a child runs: "backup" (a good start's backup), "start" (the start-up that
// restores) and "verify" (a start that must end with the user's value). `ready` is called
// just before Initialize.
bool RunRestoreStep(const std::string& step, const CopyRoots& copy, const std::function<void()>& ready);
StepWork RestoreStep(const std::string& step, const CopyRoots& copy);

// Whether a user file's name marks it as a copy set aside unreadable.
bool IsSetAside(const std::string& name);

}  // namespace Halvex::Testing::Reliability
