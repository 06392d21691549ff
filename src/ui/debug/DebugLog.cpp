/*
 * Passes changes of the switch on to the console, which refreshes at once.
 */
#include "ui/debug/DebugLog.h"

#include "engine/controls/Toggle.h"
#include "ui/debug/ConsoleGui.h"

namespace Vexlin {

void DebugLog::Awake() {
    problemsOnlyToggle->ValueChanged.Add(this, [this](bool on) { console->SetProblemsOnly(on); });
}

} // namespace Vexlin
