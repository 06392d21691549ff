/*
 * Holds what the list of a variant's cards shares whatever draws them: title, loading overlays,
 * store button and the ids being listed. The parameterless Init wires the button once, and the
 * Init with arguments can run again for each variant. Starting to load cancels the load in
 * progress, so SetLoading(true) belongs before the new Init, not after it.
 */
#include "features/sets/presentation/detail/SetCollectiblesListBase.h"

#include "core/config/FeatureStateSettings.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/store/business/StoreManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin::Sets {

bool SetCollectiblesListBase::Init() {
    // Awake calls this too, so without the guard a second call would add the click handler again
    // and open the store twice per tap.
    if (initialized) {
        return false;
    }
    initialized = true;
    dynamicStoreButton->Clicked.Add(this, &SetCollectiblesListBase::OpenDynamicStore);
    SetDynamicStoreButtonVisibility(false);
    return true;
}

void SetCollectiblesListBase::OnDestroy() {
    CancelLoad();
}

void SetCollectiblesListBase::CancelLoad() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        // Clearing the source after cancelling makes a repeated call, such as the one from
        // OnDestroy, do nothing.
        cancellationTokenSource.reset();
    }
}

void SetCollectiblesListBase::SetLoading(bool isLoading) {
    if (isLoading) {
        loadingScreen->ShowDefault(true);
        // Whatever was being loaded belongs to the previous content and must not finish into the
        // new one.
        CancelLoad();
    } else {
        loadingScreen->Hide();
    }
}

void SetCollectiblesListBase::SetTitleLoading(bool isLoading) {
    if (isLoading) {
        titleLoadingScreen->Show(LoadingScreenType::Dynamic, true);
    } else {
        titleLoadingScreen->Hide();
    }
}

Task<> SetCollectiblesListBase::Init(QString listSetId, QStringList listCollectibleIds, int totalCount,
                                     bool) {
    setId = listSetId;
    collectibleIds = listCollectibleIds;
    // A total found for the previous variant must not carry over; until a new one is known only
    // `viewableCount` applies.
    actualTotalCount.reset();
    viewableCount = totalCount;
    SetDynamicStoreButtonVisibility(false);
    co_await NextFrame();
}

void SetCollectiblesListBase::SetTitle(const QString& titleText) {
    title.SetText(titleText.isNull() ? QString("") : titleText);
}

void SetCollectiblesListBase::SetVisibility(bool visible) {
    Object()->SetActive(visible);
}

void SetCollectiblesListBase::OpenDynamicStore() {
    if (const auto store = Store::StoreManager::Instance()) {
        store->OpenDynamicStore("card", collectibleIds, QString());
    }
}

void SetCollectiblesListBase::SetDynamicStoreButtonVisibility(bool shouldShow) {
    // Whether the store can be opened is read again on each call, apart from whether the button is
    // shown.
    dynamicStoreButton->SetInteractable(DeepLinkRoutes::GetDeepLinkFeatureState(DeepLinkConstants::STORE) ==
                                        FeatureState::On);
    dynamicStoreButton->Object()->SetActive(shouldShow);
}

} // namespace Vexlin::Sets
