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
/// While start-up opens its first screen, under the transition that comes over the splash: a change that
/// comes while the last frame is still being drawn waits for it to end, and the main thread goes on with the
/// screen and start-up's last steps meanwhile. The first frames of the transition and of the screen each take
/// the software renderer several frames' time.
void SetOpeningFirstScreen(bool opening);

} // namespace Vexlin::BackgroundLoading
