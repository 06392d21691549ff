/*
 * Shows a card's effect kinds one at a time. `SetCollectible` clears the previous run and fills
 * the queue, `Announce` waits for the card to load and then for a short delay, and `ShowNext`
 * takes one entry per finished animation until the queue runs out and the overlay hides. The
 * stored controller marks the current run: waiting or late steps compare against it or stop when
 * it is empty.
 */
#include "cards/views/CollectibleTypeOverlay.h"

#include "cards/views/CollectibleFactory.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Image.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Format.h"
#include "ui/art/Spline.h"

namespace Vexlin::Collectibles {

void CollectibleTypeOverlay::Awake() {
    Component::Awake();
    // A card may have been set before the component wakes; resetting then would drop its
    // announcement.
    if (!collectibleController) {
        Reset();
    }
}

void CollectibleTypeOverlay::OnDestroy() {
    collectibleController = {};
    Component::OnDestroy();
}

const std::map<DisplayableItems::LayerTemplateType, Ref<CollectibleTypeData>>&
CollectibleTypeOverlay::Lookup() {
    // Built on first use and then kept, so later changes to `typeData` are not seen. For a
    // repeated key the first entry stays and a warning is logged.
    if (!lookup) {
        lookup.emplace();
        for (const Ref<CollectibleTypeData>& entry : typeData) {
            if (!entry) {
                continue;
            }
            if (!lookup->emplace(entry->Key(), entry).second) {
                EngineLog::Warning(Format("Multiple keys found: {0}", static_cast<int>(entry->Key())));
            }
        }
    }
    return *lookup;
}

void CollectibleTypeOverlay::Reset() {
    // Emptying the controller is what ends a pending announcement and makes a late
    // `AnimationComplete` do nothing.
    collectibleController = {};
    meshTracker->SetCollider({});
    animator->Stop();
    Object()->SetActive(false);
}

void CollectibleTypeOverlay::SetCollectible(const Ref<CollectibleController>& controller) {
    Reset();
    queue.clear();
    const CollectibleModelPtr card = controller ? controller->GetModel() : nullptr;
    if (!card) {
        return;
    }
    for (const DisplayableItems::LayerTemplateType type : card->LayerTemplateTypes()) {
        // Kinds without authored data are skipped; if none is left, the overlay stays hidden and
        // no controller is stored.
        const auto found = Lookup().find(type);
        if (found != Lookup().end() && found->second) {
            queue.append(found->second);
        }
    }
    if (queue.isEmpty()) {
        return;
    }
    collectibleController = controller;
    Announce(controller);
}

Task<> CollectibleTypeOverlay::Announce(Ref<CollectibleController> controller) {
    if (const Task<Templates::PhaseOutcome> loading = controller->LoadingTask()) {
        co_await loading;
    }
    // A card that went, or that another card replaced, is announced no more.
    if (!controller || !controller->FinishedLoading() || collectibleController.Get() != controller.Get()) {
        co_return;
    }
    // Dividing by 1000.0 keeps the fraction: 500 gives 0.5 seconds, where whole-number division
    // would give 0.
    co_await Delay(Seconds(DELAY / 1000.0));
    // The card can go or be replaced during the delay too, so the check is repeated before
    // anything shows.
    if (!controller || collectibleController.Get() != controller.Get()) {
        co_return;
    }
    meshTracker->SetCollider(controller->BoxCollider());
    ShowNext();
}

void CollectibleTypeOverlay::ShowNext() {
    if (!collectibleController) {
        return;
    }
    // With two kinds queued, `Announce` shows the first, the first `AnimationComplete` shows the
    // second, and the next one arrives here and hides the overlay.
    if (queue.isEmpty()) {
        Reset();
        return;
    }
    const Ref<CollectibleTypeData> next = queue.takeFirst();
    if (!next) {
        ShowNext();
        return;
    }
    icon->SetSource(next->icon);
    for (const Ref<Graphic>& graphic : tintGraphics) {
        if (graphic) {
            graphic->SetColor(Color(next->color));
        }
    }
    Object()->SetActive(true);
    animator->SetTrigger(animationTrigger);
}

void CollectibleTypeView::SetTypes(const DisplayableItems::LayerTemplateTypes& types) {
    for (const Ref<CollectibleTypePair>& pair : typeMap) {
        if (pair && pair->root) {
            // Each root is switched on or off by the new set alone, so nothing from an earlier
            // card needs clearing first.
            pair->root->SetActive(types.contains(pair->LayerType()));
        }
    }
}

} // namespace Vexlin::Collectibles
