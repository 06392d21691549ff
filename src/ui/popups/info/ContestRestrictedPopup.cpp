/*
 * Routes two buttons to the callbacks given to Init, and lets the first press win through the
 * closed flag.
 */
#include "ui/popups/info/ContestRestrictedPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"

namespace Vexlin {

void ContestRestrictedPopup::Init(PopupCallback accept, PopupCallback cancel) {
    onAccept = std::move(accept);
    onCancel = std::move(cancel);
}

void ContestRestrictedPopup::Awake() {
    cancelButton->Clicked.Add(this, &ContestRestrictedPopup::OnCancel);
    acceptButton->Clicked.Add(this, &ContestRestrictedPopup::OnAccept);
}

void ContestRestrictedPopup::OnAccept() {
    if (closed) {
        return;
    }
    // The switch counts only on accept; cancelling leaves the saved preference as it was.
    if (muteToggle->IsOn()) {
        NorkaPlayerPrefs::MuteContestRestrictedPopup.SetValue(true);
        AnalyticsManager::TrackEvent("contests.mute_restricted_popup");
    }
    // Closing comes before the callback, so a callback that leads back to either handler finds
    // closed set.
    Close();
    onAccept();
}

void ContestRestrictedPopup::OnCancel() {
    if (closed) {
        return;
    }
    Close();
    onCancel();
}

void ContestRestrictedPopup::Close() {
    closed = true;
    Destroy(Object());
}

} // namespace Vexlin
