#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "ui/toasters/ToasterStateChangedEvent.h"

#include <QMap>

#include <functional>

namespace Vexlin {

class ToasterController;
struct NavMenuToggleEvent;
struct WebSocketEvent;
struct WebSocketCampaignEventModel;

/// Decides whether toasters may show: they pause while navigation is locked, and hide while a menu or the
/// first-time flow is on screen. It turns live campaign events into toasters.
class ToasterManager : public MonoBehaviourSingleton<ToasterManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using State = ToasterStates::State;

    /// The user's setting; toasters that come while it is off are dropped.
    static bool EnableToasters();

    State GetCurrentState() const;
    void IncrementState(State state) { ChangeStateCount(state, +1); }
    void DecrementState(State state) { ChangeStateCount(state, -1); }
    void ChangeStateCount(State state, int count);

    void ParseCampaignData(const std::shared_ptr<const WebSocketCampaignEventModel>& campaignModel);

    /// Subscribes the manager, as the owner, to what hides toasters in the features above this layer:
    /// celebrations and inspect mode, each of which adds one to `Hidden` as it starts and takes it off as it
    /// ends.
    static inline std::function<void(ToasterManager& manager)> ListenToHidingFeatures;

protected:
    void Awake() override;

private:
    void OnWebSocketEvent(const WebSocketEvent& event);
    void OnNavMenuToggle(const NavMenuToggleEvent& event);

    AUTHORED_REQUIRED(ToasterController, toasterController);

    QMap<State, int> stateCount{{State::Paused, 0}, {State::Hidden, 0}};
};

} // namespace Vexlin
