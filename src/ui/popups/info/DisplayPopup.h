#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class TextItem;

/// A plain display that its exit button closes.
class DisplayPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Close();

protected:
    void Awake() override;

    AUTHORED_REQUIRED(Button, exitButton);
};

/// Offers ways to earn currency: watch a video, play apps, or neither.
class EarnCurrencyPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> PlayAppsEvent;
    Event<> WatchVideoEvent;
    Event<> CancelEvent;

    /// The callbacks add to those given before.
    void Initialize(std::function<void()> watchVideoCallback, std::function<void()> playAppsCallback,
                    std::function<void()> cancelCallback, const QString& headerText, const QString& bodyText);
    void OnWatchVideo();
    void OnPlayApps();
    void OnCancel();
    void Close();

protected:
    void Awake() override;

private:
    void Run(const Event<>& event);

    AUTHORED_REQUIRED(Button, playAppsButton);
    AUTHORED_REQUIRED(Button, watchVideoButton);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REF(TextItem, popupHeader);
    AUTHORED_REF(TextItem, popupBody);
    bool closed = false;
};

/// Holds only the button that leaves a theatre mode, and says when it is pressed.
class TheaterModePopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(OwnedCallback<> exitCb) { exitEvent = std::move(exitCb); }
    void OnExit();
    void Close();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, exitButton);
    OwnedCallback<> exitEvent;
    bool closed = false;
};

} // namespace Vexlin
