/*
 * Holds three small popups whose buttons are wired in Awake. The plain display just destroys
 * itself. The currency popup sends its three buttons through Run, which closes and then raises the
 * matching event, while the theatre popup calls its exit callback first and closes afterwards.
 */
#include "ui/popups/info/DisplayPopup.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void DisplayPopup::Close() {
    Destroy(Object());
}

void DisplayPopup::Awake() {
    exitButton->Clicked.Add(this, &DisplayPopup::Close);
}

void EarnCurrencyPopup::Initialize(std::function<void()> watchVideoCallback,
                                   std::function<void()> playAppsCallback,
                                   std::function<void()> cancelCallback, const QString& headerText,
                                   const QString& bodyText) {
    for (auto [event, callback] :
         {std::pair{&WatchVideoEvent, watchVideoCallback}, std::pair{&PlayAppsEvent, playAppsCallback},
          std::pair{&CancelEvent, cancelCallback}}) {
        // Empty callbacks are left out, so raising an event never calls an empty function given
        // here.
        if (callback) {
            event->Add(this, std::move(callback));
        }
    }
    // Without texts the template's own stand.
    if (!headerText.isEmpty()) {
        popupHeader.SetText(headerText);
    }
    if (!bodyText.isEmpty()) {
        popupBody.SetText(bodyText);
    }
}

void EarnCurrencyPopup::OnWatchVideo() {
    Run(WatchVideoEvent);
}

void EarnCurrencyPopup::OnPlayApps() {
    Run(PlayAppsEvent);
}

void EarnCurrencyPopup::OnCancel() {
    Run(CancelEvent);
}

// Called directly, this raises none of the three events; they are raised by Run.
void EarnCurrencyPopup::Close() {
    closed = true;
    Destroy(Object());
}

void EarnCurrencyPopup::Awake() {
    playAppsButton->Clicked.Add(this, &EarnCurrencyPopup::OnPlayApps);
    watchVideoButton->Clicked.Add(this, &EarnCurrencyPopup::OnWatchVideo);
    cancelButton->Clicked.Add(this, &EarnCurrencyPopup::OnCancel);
}

void EarnCurrencyPopup::Run(const Event<>& event) {
    if (closed) {
        return;
    }
    // Sets closed before the event goes out, so a second press, or a listener that calls back in,
    // raises nothing more.
    Close();
    event.Raise();
}

void TheaterModePopup::OnExit() {
    if (closed) {
        return;
    }
    // Hidden before the callback, which runs while the popup still exists.
    exitButton->Object()->SetActive(false);
    if (exitEvent) {
        exitEvent();
    }
    Close();
}

void TheaterModePopup::Close() {
    closed = true;
    Destroy(Object());
}

void TheaterModePopup::Awake() {
    exitButton->Clicked.Add(this, &TheaterModePopup::OnExit);
}

} // namespace Vexlin
