#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/events/Event.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Ref.h"
#include "engine/text/TimeSpan.h"

namespace Vexlin::Arcade {

class AttachPointItem;

/// What the arcade's controller asks of the screen that shows it; a prize wheel and a sequence of scenes
/// both answer it.
class IArcadeView {
public:
    virtual ~IArcadeView() = default;

    Event<Collectibles::CollectibleModelPtr> OnCollectibleTap;
    Event<> PlayArcadeEvent;
    Event<> EarnEnergyEvent;
    Event<> OutOfEnergyEvent;

    virtual QList<Ref<AttachPointItem>> GetAllAttachPoints() const = 0;
    virtual Ref<AttachPointItem> GetAttachPoint(int index) const = 0;
    virtual void ToggleInputBlocker(bool toggle) = 0;
    virtual void BeginArcadeAction() = 0;
    virtual void SetCost(int numTickets) = 0;
    virtual void SetTicketCount(int currentTickets, int maxTickets, int earnedTickets) = 0;
    virtual void SetTicketTimer(TimeSpan time, OwnedCallback<> cb) = 0;
    /// With every ticket in hand there is nothing to count down to.
    virtual void HideTicketTimer() = 0;
    virtual void SetPrizeRefreshTimer(TimeSpan time, OwnedCallback<> cb) = 0;
    virtual void BeginPrizeRefreshAnimation() = 0;
    virtual void EndPrizeRefreshAnimation() = 0;
    virtual void ShowEarnedEnergyCelebration(OwnedCallback<> endCb) = 0;
    virtual void HideEarnedEnergyCelebration() = 0;
    virtual void TriggerNoEnergyAnimation() = 0;
    virtual bool HasNoEnergySpinButton() const = 0;
    virtual void ToggleSelectCardAttachPoint(bool toggle) = 0;
    virtual void ToggleEarnEnergyVisibility(bool visible) = 0;
    virtual void ToggleSpinButtons(bool visible) = 0;
};

} // namespace Vexlin::Arcade
