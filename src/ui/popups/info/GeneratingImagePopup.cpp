/*
 * Feeds reported percentages to a meter and hides the popup on cancel.
 */
#include "ui/popups/info/GeneratingImagePopup.h"

#include "engine/controls/Button.h"
#include "ui/widgets/meters/ComplexMeter.h"

namespace Vexlin {
namespace {

constexpr int FullPercent = 100;
} // namespace

void GeneratingImagePopup::Awake() {
    cancelButton->Clicked.Add(this, &GeneratingImagePopup::OnCancel);
    Progress.Add(this, &GeneratingImagePopup::OnProgress);
    // Starts the meter at zero before the first report.
    OnProgress(0);
}

void GeneratingImagePopup::OnProgress(int percent) {
    // The cast keeps the fraction: 45 gives 0.45, where whole-number division would give 0.
    loadingMeter->SetPercentComplete(static_cast<float>(percent) / FullPercent);
}

void GeneratingImagePopup::OnCancel() {
    // Stopping the renderer is its caller's business.
    SetActive(false);
}

} // namespace Vexlin
