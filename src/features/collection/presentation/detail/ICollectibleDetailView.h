#pragma once

#include "cards/items/LayerTemplateType.h"
#include "engine/events/Event.h"
#include "engine/text/Color.h"

#include <QString>

namespace Vexlin::CollectibleDetail {

/// The detail screen's bars as its controller sees them: the buttons it listens to and the states it shows.
class ICollectibleDetailView {
public:
    Event<> ToggleFavoriteEvent;
    Event<> ToggleLockEvent;
    Event<> CustomSetEvent;
    Event<> ListEvent;
    Event<> TheaterViewEvent;
    Event<> InteractModeEvent;
    Event<> ShareEvent;
    Event<> TradeEvent;
    Event<> StoreEvent;
    /// The user switched between the 3D cards and the info pages.
    Event<> ModeEvent;

    virtual void Init() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetFavorited(bool canFavorite, bool isFavorited) = 0;
    virtual void SetLocked(bool canLock, bool isLocked) = 0;
    virtual void SetInCustomSet(bool canAddToSet, bool isInSet) = 0;
    virtual void SetInList(bool canAddToList, bool isInList) = 0;
    virtual void SetTheaterButton(bool canInteract, bool active) = 0;
    virtual void SetInteractModeEnabled(bool isEnabled) = 0;
    virtual void SetCollectibleCount(int count, bool isMyVersionOfCollectible) = 0;
    virtual void SetSaleState(const QString& state) = 0;
    /// A negative count is not shown.
    virtual void SetInstanceCount(int count) = 0;
    virtual void SetParallel(const QString& name, Color color) = 0;
    virtual void SetCollectibleTypes(const DisplayableItems::LayerTemplateTypes& types) = 0;
    virtual void SetCanTrade(bool canTrade) = 0;
    /// `pending`: the card is not for sale now.
    virtual void SetCanSearchStore(bool canSearchStore, bool pending) = 0;
    virtual void SetCanShare(bool canShare) = 0;
    virtual void SetMode(bool isInfo) = 0;
    virtual void SetInputBlocker(bool state) = 0;
    /// True while the info pages are chosen.
    virtual bool GetMode() const = 0;
    virtual void SetButtonStateForShareButton(bool canShare) = 0;

protected:
    ~ICollectibleDetailView() = default;
};

} // namespace Vexlin::CollectibleDetail
