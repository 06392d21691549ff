/*
 * Ties the page's controls to the settings behind them: changes go out through the handlers added
 * in Awake, and OnEnable reads the current states back into the two toggles.
 */
#include "ui/debug/DebugMain.h"

#include "core/utility/DebugManager.h"
#include "engine/controls/Toggle.h"
#include "ui/debug/DebugOption_RGBColor.h"
#include "ui/debug/FpsCounter.h"

namespace Vexlin {

void DebugMain::Awake() {
    debugModeToggle->ValueChanged.Add(this, [](bool on) { DebugManager::SetIsDebugMode(on); });
    fpsToggle->ValueChanged.Add(this, [this](bool on) { fpsCounter->SetEnabled(on); });
    fpsColour->ColorChanged.Add(this, [this](Color color) { fpsCounter->SetTextColor(color); });
}

void DebugMain::OnEnable() {
    // Without notify, so that showing the page does not write the settings back.
    debugModeToggle->SetIsOnWithoutNotify(DebugManager::IsDebugMode());
    fpsToggle->SetIsOnWithoutNotify(fpsCounter->IsEnabled());
}

} // namespace Vexlin
