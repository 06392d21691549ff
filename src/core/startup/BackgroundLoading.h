#pragma once

#include "engine/tasks/Workers.h"

/// How eagerly the workers load in each phase of start-up, as the section [Config] sets it.
namespace Vexlin::BackgroundLoading {

void SetStartupBackgroundLoadingPriority();
/// While the user goes through the first-time pages, which should stay smooth.
void SetLoginBackgroundLoadingPriority();
/// A negative setting means `initialPriority`.
void SetNormalBackgroundLoadingPriority(WorkerPriority initialPriority);

} // namespace Vexlin::BackgroundLoading
