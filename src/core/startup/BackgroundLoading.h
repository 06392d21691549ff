#pragma once

#include "engine/tasks/Workers.h"

/// How eagerly the app loads in each phase of start-up, as the section [Config] sets it: the workers'
/// priority, and, while start-up itself loads, how much of the main thread it may take from drawing.
namespace Vexlin::BackgroundLoading {

void SetStartupBackgroundLoadingPriority();
/// While the user goes through the first-time pages, which should stay smooth.
void SetLoginBackgroundLoadingPriority();
/// A negative setting means `initialPriority`.
void SetNormalBackgroundLoadingPriority(WorkerPriority initialPriority);

} // namespace Vexlin::BackgroundLoading
