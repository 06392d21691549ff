/*
 * Draws one card cell in one of three conditions: a card, a loading placeholder or an empty slot.
 * InitAsCard fills the parts from the model, while the other two first call Reset, which clears
 * them and takes the tap away. The loading indicator is the cell's own controller when it has one,
 * otherwise an overlay borrowed from LoadingManager and remembered in `loadingScreen`.
 * Availability is compared as text and drives the sale tags and the coming-soon parts together.
 */
#include "features/sets/presentation/detail/SetCollectibleView.h"

#include "cards/grids/ParallelView.h"
#include "cards/views/UpgradableBadgePanel.h"
#include "core/config/GameConfig.h"
#include "core/utility/Check.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/loading/LoadingManager.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Sets {
namespace {

constexpr auto ForSale = "for_sale";
constexpr auto SoldOut = "sold_out";
constexpr auto ComingSoon = "coming_soon";

} // namespace

void SetCollectibleView::Awake() {
    // The controller is checked only for bundles with curated collections. A cell without one
    // still works, because SetLoadingIndicatorVisible falls back to an overlay.
    if (GameConfig::HasCuratedCollectionsFor(GameConfig::Bundle())) {
        Check(this, loadingScreenController.GetRef(), "loadingScreenController");
    }
}

void SetCollectibleView::OnDestroy() {
    // The overlay is requested from LoadingManager rather than built into the cell, so it is given
    // back here before the cell goes.
    SetLoadingIndicatorVisible(false);
}

bool SetCollectibleView::IsLoading() const {
    if (loadingScreen) {
        return true;
    }
    return loadingScreenController && loadingScreenController->IsLoading();
}

void SetCollectibleView::SetLoadingIndicatorVisible(bool visible) {
    if (loadingScreenController) {
        if (visible) {
            loadingScreenController->ShowDefault(true);
        } else {
            loadingScreenController->Hide();
        }
        return;
    }
    const auto loading = LoadingManager::Instance();
    // An overlay is requested only while none is held, so repeated calls do not stack them. If the
    // manager does not exist yet, nothing is stored and a later call can try again.
    if (visible && !loadingScreen && loading) {
        loadingScreen =
            loading->ShowTargetedLoadingScreen(Ref<QObject>(Object().Get()), LoadingScreenType::Default);
    } else if (!visible && loadingScreen) {
        if (loading) {
            loading->HideTargetedLoadingScreen(loadingScreen, LoadingScreenType::Default);
        }
        // Dropped even when the manager is already gone; otherwise IsLoading would go on returning
        // true.
        loadingScreen = nullptr;
    }
}

void SetCollectibleView::SetTappable(bool tappable) {
    button.SetInteractable(tappable);
    interactableRoot.SetActive(tappable);
}

void SetCollectibleView::Init(const Collectibles::CollectibleModelPtr& model, OwnedCallback<> tap) {
    InitAsCard(model);
    if (!button) {
        return;
    }
    // The cell is reused for other cards, so the former card's handler has to go before the new
    // one is added.
    button->Clicked.RemoveAll(this);
    button->Clicked.Add(this, [tap = std::move(tap)] { tap(); });
    SetTappable(true);
}

bool SetCollectibleView::InitAsCard(const Collectibles::CollectibleModelPtr& model) {
    // Comes before the null check, so a missing model also ends a loading state left by
    // InitAsLoading.
    SetLoadingIndicatorVisible(false);
    comingSoonBackground.SetActive(false);
    if (!model) {
        return false;
    }
    SetTitle(model->FullName());
    SetOwned(model->OwnedCount() > 0);
    SetState(model->Availability());
    SetParallel(model->Parallel());
    const bool upgraded = static_cast<bool>(model->GetUpgradeAssociation());
    const int layerCount = model->Layers() ? static_cast<int>(model->Layers()->size()) : 0;
    if (upgradableBadgePanel) {
        // The badge needs an upgrade association and at least 2 layers, and it replaces the tags.
        // An upgraded card with exactly 1 layer shows neither; one with 0 layers, or a card that
        // is not upgraded, shows the tags.
        if (upgraded && layerCount > 1) {
            upgradableBadgePanel->Object()->SetActive(true);
            upgradableBadgePanel->Init(model);
            tagsRoot.SetActive(false);
        } else {
            upgradableBadgePanel->Object()->SetActive(false);
            tagsRoot.SetActive(!(upgraded && layerCount >= 1));
        }
    } else {
        tagsRoot.SetActive(true);
    }
    return true;
}

void SetCollectibleView::InitAsLoading() {
    Reset();
    // Reset does not touch the indicator, so it is set explicitly here and in InitAsEmpty.
    SetLoadingIndicatorVisible(true);
}

void SetCollectibleView::InitAsEmpty() {
    Reset();
    SetLoadingIndicatorVisible(false);
    // Must follow Reset, which would switch the coming-soon parts off again.
    SetState(ComingSoon);
}

void SetCollectibleView::Reset() {
    comingSoonBackground.SetActive(false);
    HideTitle();
    SetOwned(false);
    SetState("");
    SetParallel(nullptr);
    if (button) {
        button->Clicked.RemoveAll(this);
    }
    SetTappable(false);
    upgradableBadgePanel.SetActive(false);
}

// At most one of the three states matches, so setting one clears the markers of the others. An
// unknown state turns all of them off.
void SetCollectibleView::SetState(const QString& state) {
    forSaleTag.SetActive(state == ForSale);
    soldOutTag.SetActive(state == SoldOut);
    const bool comingSoon = state == ComingSoon;
    comingSoonBackground.SetActive(comingSoon);
    for (const Ref<SceneObject>& unreleased : unreleasedObjects) {
        unreleased->SetActive(comingSoon);
    }
}

void SetCollectibleView::SetTitle(const QString& text) {
    title->Object()->SetActive(true);
    title->SetText(text);
}

void SetCollectibleView::HideTitle() {
    title->Object()->SetActive(false);
}

void SetCollectibleView::SetOwned(bool owned) {
    ownedRoot.SetActive(owned);
}

void SetCollectibleView::SetParallel(const Collectibles::ParallelModelPtr& parallel) {
    parallelView.SetActive(parallel != nullptr);
    if (parallel && parallelView) {
        parallelView->Init(parallel);
    }
}

} // namespace Vexlin::Sets
