#pragma once

// All that a source file with coroutines needs. A header only needs Task.h or Routine.h.

#include "engine/events/ScopeGuard.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Workers.h"
