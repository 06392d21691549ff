/*
 * Shows trophies one at a time in a snapping carousel, with name, earned date and sharing for the
 * centred one. InitializeAsync wires the paged scroll, waits for the trophy to open on and then
 * sets up the carousel. Added cells get a trophy controller stored under the cell, and a selection
 * looks it up there to set the model and fill in the view. The share click travels from the view's
 * button through OnShare to the controller, which uses that same model.
 */
#include "features/trophies/presentation/TrophyDetailController.h"

#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/sharing/presentation/ShareToSocialBlock.h"
#include "features/trophies/business/TrophyManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/scroll/SnapScrollView.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Trophies {

void TrophyDetailView::Awake() {
    if (shareButton) {
        // The click is passed on as OnShare, so the controller subscribes to the view and need not
        // know the button.
        shareButton->Clicked.Add(this, [this] { OnShare.Raise(); });
    }
}

void TrophyDetailView::SetTrophyName(const QString& name) {
    trophyName.SetText(name);
}

void TrophyDetailView::ToggleEarnedAtDateText(bool shouldShow) {
    earnedAtDate.SetActive(shouldShow);
}

void TrophyDetailView::SetOwned(bool isOwned) {
    for (const Ref<SceneObject>& object : ownedObjects) {
        if (object) {
            object->SetActive(isOwned);
        }
    }
}

void TrophyDetailView::SetEarnedAtDate(DateTime date) {
    earnedAtDate.SetText(I2Loc::Get("Awards/EARNED", {UIUtility::GetTimestampFromUtc(date)}));
}

void TrophyDetailView::SetShareEnabled(bool enabled) {
    shareButton.SetActive(enabled);
}

Task<> TrophyDetailController::InitializeAsync(Value initializerData) {
    data = initializerData.AsObject<TrophyDetailInitializationData>();
    // Without usable data the screen stops here, before the loading screen is shown that nothing
    // would hide again.
    if (!data) {
        co_return;
    }
    overallLoadScreen->ShowDefault(true);
    pagedTrophyScroll = std::make_unique<TrophyScroll>();
    // Shared by every cell's controller and by the share panel, so a change to it reaches them
    // all. It must exist before cells are added, since OnCellAdded passes it to the factory.
    initializationData = std::make_shared<TrophyCreationData>();
    initializationData->Size = Templates::TemplateSize::Normal;
    initializationData->EnabledInteractionLayers.clear();
    pagedTrophyScroll->CellAdded.Add(this, &TrophyDetailController::OnCellAdded);
    pagedTrophyScroll->CellRemoved.Add(this, &TrophyDetailController::OnCellRemoved);
    // The handlers are attached before the scroll is initialized, so that the first cells and the
    // first selection are not missed.
    scrollView->CellSelected.Add(this, &TrophyDetailController::ScrollViewOnCellSelected);
    if (data->FetchData) {
        QString profileId = data->ProfileId;
        // No profile id means the user's own trophies.
        if (profileId.isEmpty()) {
            const auto profiles = Profile::ProfileManager::Instance();
            profileId = profiles ? profiles->ProfileId() : QString();
        }
        const auto request =
            std::make_shared<TrophyService::TrophyInstanceRequest>(profileId, false, QString());
        const auto source = [](std::shared_ptr<TrophyService::TrophyInstanceRequest> page) {
            const auto trophies = TrophyManager::Instance();
            return trophies ? trophies->GetEarnedTrophyInstancesAsync(*page)
                            : Task<std::optional<QList<TrophyModelPtr>>>::Completed(std::nullopt);
        };
        pagedTrophyScroll->Initialize({this, source}, request, scrollView.GetRef(), data->TrophyModels);
        if (const auto paged = pagedTrophyScroll->GetPagedData()) {
            // Removing first keeps SetCount attached once, even if the paged data already had it.
            paged->TotalCountSet.Remove(this, &TrophyDetailController::SetCount);
            paged->TotalCountSet.Add(this, &TrophyDetailController::SetCount);
        }
    } else {
        // Without fetching, the carousel is limited to the models handed in and no request is made
        // from here.
        pagedTrophyScroll->Initialize(data->TrophyModels, scrollView.GetRef());
    }
    if (const auto paged = pagedTrophyScroll->GetPagedData()) {
        // The wait asks for the trophy at the opening index, so the count below is read after that
        // load has finished.
        co_await paged->GetData(data->Index, {});
    }
    const int count = std::max(0, pagedTrophyScroll->GetCurrentDataCount());
    scrollView->Clear();
    // Keeps the opening index within the list: index 7 with 5 trophies becomes 4. With none, the
    // inner max turns -1 into 0, as std::clamp requires an upper bound no lower than the lower
    // one.
    scrollView->Init(count, std::clamp(data->Index, 0, std::max(0, count - 1)), count > 1, false);
    overallLoadScreen->Hide();
}

void TrophyDetailController::SetCount(int count) {
    scrollView->Init(count, 0, count > 1, true);
}

void TrophyDetailController::OnCellAdded(const Ref<SnapScrollCell>& cell, const TrophyModelPtr& trophy, int) {
    if (!cell || !trophy) {
        return;
    }
    cell->Object()->SetActive(true);
    const auto factory = TrophyFactory::Instance();
    if (const Ref<TrophyController> item =
            factory ? factory->Create(trophy, initializationData, Ref<QObject>(cell->Object().Get()))
                    : nullptr) {
        // Stored before the selection check below, because the handler finds the trophy through
        // this map. The key is the cell, which removal and selection both receive.
        itemControllersInverted.insert(cell.Get(), item);
        // The carousel may centre the cell before its trophy arrives.
        if (cell->IsSelected()) {
            // The handler ignores both indexes, so the current one serves for each.
            ScrollViewOnCellSelected(cell, scrollView->CurrentIndex(), scrollView->CurrentIndex());
        }
    }
}

void TrophyDetailController::OnCellRemoved(const Ref<SnapScrollCell>& cell, int) {
    // take() also removes the entry, so a later selection of this cell finds no trophy. It yields
    // null for a cell that never got one.
    const Ref<TrophyController> item = itemControllersInverted.take(cell.Get());
    if (const auto factory = TrophyFactory::Instance(); item && factory) {
        factory->Destroy(item);
    }
}

void TrophyDetailController::ScrollViewOnCellSelected(const Ref<SnapScrollCell>& cell, int, int) {
    const Ref<TrophyController> item = itemControllersInverted.value(cell.Get());
    // Null while the selected cell has no trophy, which also makes the share handler do nothing.
    // OnCellAdded calls again once the trophy is there.
    model = item ? std::dynamic_pointer_cast<TrophyModel>(item->GetModel()) : nullptr;
    if (!model || !detailView) {
        return;
    }
    detailView->SetTrophyName(model->Name());
    // This runs on every selection. Without the removal, a share click after three selections
    // would be handled three times.
    detailView->OnShare.RemoveAll(this);
    detailView->OnShare.Add(this, &TrophyDetailController::HandleShareButtonClicked);
    const bool earned = model->HasInstanceData();
    detailView->ToggleEarnedAtDateText(earned);
    detailView->SetOwned(earned);
    // EarnedAtDate() falls back to the definition's date for an unearned trophy, which must not
    // appear as an earned date.
    if (earned) {
        detailView->SetEarnedAtDate(model->EarnedAtDate());
    }
    // Sharing comes with its own feature.
    detailView->SetShareEnabled(data && data->EnableSharing &&
                                FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_SHARE,
                                                                      FeatureState::On) == FeatureState::On);
}

void TrophyDetailController::HandleShareButtonClicked() {
    if (!shareToSocialBlockObject || !model) {
        return;
    }
    // The share data is set before the panel is activated, so it is in place when the panel
    // appears.
    if (const Ref<Sharing::ShareToSocialBlock> shelf =
            shareToSocialBlockObject->GetComponent<Sharing::ShareToSocialBlock>()) {
        // An unearned trophy is nobody's yet.
        shelf->InitShareData(Sharing::SocialShareData(model, initializationData,
                                                      Sharing::SocialSharePlatform::OTHER, model->OwnerID()));
    }
    shareToSocialBlockObject->SetActive(true);
}

void TrophyDetailController::OnDestroy() {
    // A selection that still arrives after this finds no data and turns sharing off.
    data.reset();
    scrollView->Clear();
}

} // namespace Vexlin::Trophies
