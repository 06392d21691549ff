/*
 * Turns the screen's calls into button states, tags and texts, and turns presses into events.
 * Awake wires the buttons; after that the setters may come in any order, as each touches its own
 * part of the overlay. Most buttons go through SetButtonState, which keeps interactability, tint
 * and icon in step, while trade, store and share are also shown or hidden by feature state.
 * SetMode is the one place that switches between card and info pages; it raises nothing itself, so
 * the screen can call it without getting its own change back as an event.
 */
#include "features/collection/presentation/detail/CollectibleDetailView.h"

#include "cards/views/CollectibleTypeOverlay.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/motion/GyroscopeManager.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/detail/CollectibleDetailInfoView.h"
#include "ui/enhanceables/Enhanceable.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin::CollectibleDetail {

using FeatureStates::FeatureState;

namespace {

// Asked anew on each call and not kept, so a changed feature state shows the next time the
// matching setter runs.
FeatureState StateOf(const char* feature) {
    return FeatureStateSettings::GetFeatureState(feature, FeatureState::On);
}

} // namespace

void CollectibleDetailView::Awake() {
    modeButton->Clicked.Add(this, &CollectibleDetailView::OnModeClicked);
    // Each press goes straight out as the bar's event; a button the layout lacks raises nothing.
    const std::pair<Ref<Button>, Event<>*> presses[] = {
        {favoriteButton, &ToggleFavoriteEvent},
        {lockButton, &ToggleLockEvent},
        {customSetButton, &CustomSetEvent},
        {listButton, &ListEvent},
        {theaterModeButton, &TheaterViewEvent},
        {interactModeButton, &InteractModeEvent},
        {shareButton, &ShareEvent},
        {tradeButton, &TradeEvent},
        {storeButton, &StoreEvent},
    };
    for (const auto& [button, event] : presses) {
        if (button) {
            // The event pointer is captured by value because the array is gone once Awake returns.
            // It points to a member of this view, so the handler is valid only as long as the
            // view.
            button->Clicked.Add(this, [event] { event->Raise(); });
        }
    }
}

void CollectibleDetailView::Init() {
    // Starts on the card, and through SetMode also collects the info pages and sets the label of
    // the mode button.
    SetMode(false);
}

void CollectibleDetailView::SetVisible(bool visible) {
    if (visibilityAnimator) {
        visibilityAnimator->SetTrigger(visible ? isVisibleTrigger : notVisibleTrigger);
    }
}

// Sets the tint and swaps the two icon roots. With active true but interactable false, the
// inactive root is shown and the active one hidden. Buttons with a single look pass no roots, and
// for them the active argument changes nothing visible.
void CollectibleDetailView::SetButtonState(const Ref<Button>& button, bool interactable, bool active,
                                           const Ref<SceneObject>& notActiveRoot,
                                           const Ref<SceneObject>& activeRoot) {
    if (button) {
        button->SetInteractable(interactable);
        if (const Ref<Graphic> graphic = button->TargetGraphic()) {
            graphic->SetColor(interactable ? normalStateButtonImageCollor : disabledStateButtonImageCollor);
        }
    }
    // A button that cannot be used always shows its inactive look.
    SetAllActive({notActiveRoot}, !(active && interactable));
    SetAllActive({activeRoot}, active && interactable);
}

void CollectibleDetailView::SetFavorited(bool canFavorite, bool isFavorited) {
    SetButtonState(favoriteButton, canFavorite, isFavorited, makeFavoriteIcon, favoriteIcon);
}

void CollectibleDetailView::SetLocked(bool canLock, bool isLocked) {
    SetButtonState(lockButton, canLock, isLocked, unlockedIcon, lockedIcon);
}

void CollectibleDetailView::SetInCustomSet(bool, bool isInSet) {
    SetButtonState(customSetButton, false, isInSet, addToCustomSetIcon, inCustomSetIcon);
}

void CollectibleDetailView::SetInList(bool canAddToList, bool isInList) {
    SetButtonState(listButton, canAddToList, isInList, addToListIcon, inListIcon);
}

void CollectibleDetailView::SetTheaterButton(bool canInteract, bool active) {
    SetButtonState(theaterModeButton, canInteract, active);
}

void CollectibleDetailView::SetInteractModeEnabled(bool isEnabled) {
    // The enhanceable serves as a two-step switch: level 1 is on and level 0 is off.
    if (interactModeEnhanceable) {
        interactModeEnhanceable->SetLevel(isEnabled ? 1 : 0);
    }
}

void CollectibleDetailView::SetCollectibleCount(int count, bool isMyVersionOfCollectible) {
    // A count of 3 reads x3. The background colour tells the user's own copies from someone
    // else's.
    collectibleCount->SetText(Format("x{0}", count));
    collectibleCountBackgroundImage->SetColor(isMyVersionOfCollectible ? myCountBackgroundColor
                                                                       : otherUserCountBackgroundColor);
}

void CollectibleDetailView::SetSaleState(const QString& saleState) {
    // Stored as given. At most one tag matches, and a value other than these three hides them all.
    state = saleState;
    forSaleTag.SetActive(state == "for_sale");
    soldOutTag.SetActive(state == "sold_out");
    comingSoonTag.SetActive(state == "coming_soon");
}

void CollectibleDetailView::SetInstanceCount(int count) {
    // A negative count means the number is not known and shows the abbreviation; zero is a real
    // count and shows as 0.
    instanceCount->SetText(count < 0 ? I2Loc::Get("Common/ABBR_NOT_AVAILABLE") : QString::number(count));
}

void CollectibleDetailView::SetParallel(const QString& name, Color color) {
    parallelName->SetText(name);
    // The strength of the tint comes from the layout's parallelAlpha, not from the colour the
    // caller passes.
    parallelImage->SetColor(color.WithAlpha(parallelAlpha));
}

void CollectibleDetailView::SetCollectibleTypes(const DisplayableItems::LayerTemplateTypes& types) {
    if (collectibleTypeView) {
        collectibleTypeView->SetTypes(types);
    }
}

void CollectibleDetailView::SetCanTrade(bool canTrade) {
    // On leaves the decision to canTrade, TempOff keeps the button visible but disabled whatever
    // the card allows, and Off removes it.
    switch (StateOf(FeatureStateSettings::FEATURE_KEY_TRADE)) {
    case FeatureState::On:
        tradeButton->Object()->SetActive(true);
        SetButtonState(tradeButton, canTrade, false);
        return;
    case FeatureState::TempOff:
        tradeButton->Object()->SetActive(true);
        SetButtonState(tradeButton, false, true);
        return;
    case FeatureState::Off:
        tradeButton->Object()->SetActive(false);
        return;
    }
}

void CollectibleDetailView::SetCanSearchStore(bool canSearchStore, bool pending) {
    const FeatureState store = StateOf(FeatureStateSettings::FEATURE_KEY_STORE);
    // Pending wins over the feature state: even with the store off, a pending answer shows the
    // button disabled. Once it is no longer pending, a later call can enable or hide it.
    if (store == FeatureState::On && !pending) {
        storeButton->Object()->SetActive(true);
        SetButtonState(storeButton, canSearchStore, false);
    } else if (store == FeatureState::TempOff || pending) {
        storeButton->Object()->SetActive(true);
        SetButtonState(storeButton, false, true);
    } else {
        storeButton->Object()->SetActive(false);
    }
}

void CollectibleDetailView::SetCanShare(bool canShare) {
    // A card that cannot be shared is settled before the feature state is read, so its button is
    // visible and disabled in each state.
    if (!canShare) {
        shareButton->Object()->SetActive(true);
        SetButtonState(shareButton, false, false);
        return;
    }
    switch (StateOf(FeatureStateSettings::FEATURE_KEY_SHARE)) {
    case FeatureState::On:
        shareButton->Object()->SetActive(true);
        SetButtonState(shareButton, true, false);
        return;
    case FeatureState::TempOff:
        shareButton->Object()->SetActive(true);
        SetButtonState(shareButton, false, true);
        return;
    case FeatureState::Off:
        shareButton->Object()->SetActive(false);
        return;
    }
}

void CollectibleDetailView::SetButtonStateForShareButton(bool canShare) {
    // Changes only interactability and tint. It reads no feature state and does not show a button
    // that SetCanShare has hidden.
    SetButtonState(shareButton, canShare, false);
}

void CollectibleDetailView::SetInputBlocker(bool blocked) {
    inputBlocker.SetActive(blocked);
}

void CollectibleDetailView::SetMode(bool isInfoMode) {
    // Calibration starts again on each call, also when the mode stays the same.
    if (const Ref<GyroscopeManager> gyro = GyroscopeManager::Instance()) {
        gyro->BeginCalibration();
    }
    infoMode = isInfoMode;
    infoBackground.SetActive(infoMode);
    // The pages are looked up once and then kept, so cells added after the first successful search
    // are not picked up. While none has been found, each call searches again.
    if (infoViews.isEmpty() && scrollView) {
        for (const Ref<SnapScrollCell>& cell : scrollView->GetCells()) {
            // Inactive children are included, as a page may be hidden at the time of the search.
            if (const Ref<CollectibleDetailInfoView> page =
                    cell ? cell->GetComponentInChildren<CollectibleDetailInfoView>(Inactive::Include)
                         : nullptr) {
                infoViews.append(page);
            }
        }
    }
    for (const Ref<CollectibleDetailInfoView>& page : infoViews) {
        if (!page) {
            continue;
        }
        // Dropping the old handler first keeps repeated calls in info mode from adding a second
        // one, which would handle a single press twice. In card mode it leaves the page with no
        // handler from this view.
        page->Close.RemoveAll(this);
        if (infoMode) {
            page->ShowInfo();
            page->Close.Add(this, &CollectibleDetailView::OnInfoClosed);
        } else {
            page->ShowCollectible();
        }
    }
    // The label names the mode a press leads to, not the current one.
    modeText.SetText(I2Loc::Get(infoMode ? "Common/COLLECTIBLE" : "Common/Info"));
    collectibleModeRoot.SetActive(!infoMode);
    infoModeRoot.SetActive(infoMode);
}

void CollectibleDetailView::OnModeClicked() {
    // The mode changes before the event goes out, so a listener that calls GetMode gets the new
    // value.
    SetMode(!infoMode);
    ModeEvent.Raise();
}

void CollectibleDetailView::OnInfoClosed() {
    SetMode(false);
    ModeEvent.Raise();
}

} // namespace Vexlin::CollectibleDetail
