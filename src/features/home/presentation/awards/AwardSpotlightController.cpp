/*
 * Fills the awards section of home and draws its cards. FetchAwardsAsync loads claimable awards
 * and progress rows, ResetData turns one or the other into records for the view, and
 * AwardSpotlightItem::Init picks its layout from its record. The record's callbacks lead back: a
 * claim reaches OnAwardClaimed, which drops the award and rebuilds the records, and a measured
 * height reaches ResizeOnInit. The claimable list is one object shared by the controller and the
 * claim record. A redemption refetches at once or, with the view inactive, at the next OnEnable.
 */
#include "features/home/presentation/awards/AwardSpotlightController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/tasks/Waits.h"
#include "engine/typography/TextItem.h"
#include "features/awards/business/AwardsManager.h"
#include "features/awards/presentation/ClaimableAwardsPanel.h"
#include "features/awards/presentation/progress/SetAwardProgressItem.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "features/redemption/business/RedemptionEvents.h"
#include "features/sets/business/SetCollectionManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

#include <QQuickItem>

namespace Vexlin::Home {

void AwardSpotlightItem::Awake() {
    if (!claimableArea) {
        VELog::LogError(QString("%1 has no claim area to measure").arg(Name()));
    }
}

// Claimable awards win over a progress row. Progress records carry an empty claimable list, not a
// null one, so the emptiness check is what lets them through to the second branch.
void AwardSpotlightItem::Init(const SpotlightDataPtr& data) {
    Object()->SetActive(true);
    const auto record = InitAs<AwardSpotlightData>(data);
    if (record && record->ClaimableAwardModels && !record->ClaimableAwardModels->isEmpty()) {
        currentSpotlightType = AwardSpotlightType::Claimable;
        noResultsText->Object()->SetActive(false);
        claimableRoot->SetActive(true);
        bgRoot.SetActive(false);
        claimableRoot->Init({record->ClaimableAwardModels->first()}, record->OnAwardClaimed, true);
        progressTemplate->SetActive(false);
        initCallback = record->OnInit;
        if (IsActive() && IsEnabled()) {
            WaitUntilNextFrame();
        }
        return;
    }
    if (record && record->AwardProgressList) {
        currentSpotlightType = AwardSpotlightType::AwardDisplay;
        initCallback = record->OnInit;
        bgRoot.SetActive(true);
        noResultsText->Object()->SetActive(false);
        claimableRoot->SetActive(false);
        const Awards::AwardProgressModelPtr row = record->AwardProgressList;
        progressTemplate->Initialize(row);
        progressTemplate->SetCallbacks(OwnedCallback<>(this, [this, row] { OnClicked(row); }));
        progressTemplate->SetActive(true);
        WaitUntilNextFrame();
        return;
    }
    currentSpotlightType = AwardSpotlightType::None;
    bgRoot.SetActive(true);
    noResultsText->Object()->SetActive(true);
    VELog::LogError("No data received for awards home!!!");
}

// The type and callback are read after the waits, so if Init runs again meanwhile, the later
// record decides what is reported. None reports nothing, even if initCallback still holds an
// earlier record's callback.
Task<> AwardSpotlightItem::WaitUntilNextFrame() {
    // Taken before the first wait, while the card still exists. The end-of-frame waits take no
    // token and may resume after it is cancelled, so it is checked before a member is read.
    const CancellationToken token = GetCancellationToken();
    co_await EndOfFrame();
    co_await NextFrame(token);
    co_await EndOfFrame();
    if (token.IsCancelled()) {
        co_return;
    }
    // Reads claimableArea without a null check, so each case below tests the pointer first.
    const auto height = [this] { return static_cast<float>(claimableArea->Item()->height()); };
    switch (currentSpotlightType) {
    case AwardSpotlightType::Claimable:
        if (initCallback && claimableArea) {
            initCallback(height());
        }
        break;
    case AwardSpotlightType::AwardDisplay:
        if (!initCallback) {
            break;
        }
        // A progress card reports -1 when there is no claim area, and in the Zezezuve bundle also
        // when that area is not active in the tree. Other bundles report the area's height even
        // then.
        if (!claimableArea ||
            (GameConfig::Bundle() == GameConfig::BundleName::Zezezuve && !claimableArea->IsActiveInTree())) {
            initCallback(-1);
        } else {
            initCallback(height());
        }
        break;
    case AwardSpotlightType::None:
        break;
    }
}

void AwardSpotlightItem::OnClicked(const Awards::AwardProgressModelPtr& row) {
    if (!row || !row->Award) {
        return;
    }
    AnalyticsManager::TrackEventMetadata("homescreen.awards.award_clicked",
                                         {{"award_id", row->Award->InstanceId()},
                                          {"set_id", row->SetId()},
                                          {"variant_id", row->VariantId()},
                                          {"set_name", row->Award->Title()}});
    AnalyticsManager::TrackEvent("homescreen.awards.award_clicked");
    Sets::SetDetailInitializationData data;
    data.WaveId = row->WaveId();
    data.VariantId = row->VariantId();
    Sets::SetCollectionManager::OpenSetDetails(data, row->SetId(), false);
}

void AwardSpotlightController::Start() {
    featureState = FeatureStateSettings::GetFeatureState(FeatureKey, ParentKey, FeatureState::On);
    view->Init(I2Loc::Get("ProfileMenu/AWARDS"), VISIBLE_ITEM_COUNT,
               OwnedCallback<>(this, [this] { OnClicked(); }), featureState,
               OwnedCallback<>(this, [this] { OnClicked(); }));
    // The awards section has no resting display: anything but On hides it.
    if (featureState != FeatureState::On) {
        view->SetActive(false);
        return;
    }
    // Registered after the early return, so a section that is not On neither fetches nor listens
    // for redemptions.
    GlobalEventDispatcher::Dispatcher().AddListener(this, &AwardSpotlightController::OnRedemptionAcquired);
    FetchAwardsAsync();
    FeatureStateSettings::SetStateForSection(view, featureState);
}

// Catches up on redemptions that came while the view was inactive. The flag starts false, so an
// enable before the first redemption fetches nothing.
void AwardSpotlightController::OnEnable() {
    if (collectiblesAcquiredSinceRefresh) {
        FetchAwardsAsync();
    }
}

// Once the flag is set, further redemptions are skipped, since one fetch at the next enable covers
// them.
void AwardSpotlightController::OnRedemptionAcquired(const Redemption::RedemptionAcquiredEvent& evt) {
    if (featureState != FeatureState::On || collectiblesAcquiredSinceRefresh || evt.Collectibles.isEmpty()) {
        return;
    }
    if (view->Object()->IsActive()) {
        FetchAwardsAsync();
    } else {
        collectiblesAcquiredSinceRefresh = true;
    }
}

Task<> AwardSpotlightController::FetchAwardsAsync() {
    // Cleared before the requests rather than after them, so a redemption that arrives during the
    // wait with the view inactive can set it again and is not lost.
    collectiblesAcquiredSinceRefresh = false;
    const auto awards = Awards::AwardsManager::Instance();
    // Both requests are made before either is awaited, so neither has to wait for the other's
    // answer.
    Task<QList<Awards::AwardModelPtr>> claimable = awards->GetClaimableAwards(MAX_CLAIMABLE_AWARDS);
    auto request = std::make_shared<Awards::AwardsService::AwardProgressRequest>(QString());
    request->PageCount = VISIBLE_ITEM_COUNT * VISIBLE_ITEM_PAGES;
    Task<std::optional<QList<Awards::AwardProgressModelPtr>>> progress =
        awards->GetAwardProgressAsync(std::move(request));
    view->ShowLoadingScreen();
    QList<Awards::AwardModelPtr> claimed = co_await std::move(claimable);
    std::optional<QList<Awards::AwardProgressModelPtr>> rows = co_await std::move(progress);
    view->HideLoadingScreen();
    *claimableAwards = std::move(claimed);
    // A missing answer becomes an empty list, so rows from an earlier fetch do not linger.
    progressModels = rows.value_or(QList<Awards::AwardProgressModelPtr>());
    ResetData();
}

// With 2 claimable awards and 6 progress rows, the view gets one record, still one after the first
// claim, and six after the second, without a new fetch.
void AwardSpotlightController::ResetData() {
    awardSpotlightData.clear();
    const auto record = [this] {
        auto data = std::make_shared<AwardSpotlightData>();
        data->ClaimableAwardModels = std::make_shared<QList<Awards::AwardModelPtr>>();
        data->OnAwardClaimed = {this, &AwardSpotlightController::OnAwardClaimed};
        data->OnInit = {this, &AwardSpotlightController::ResizeOnInit};
        return data;
    };
    if (!claimableAwards->isEmpty()) {
        auto data = record();
        data->ClaimableAwardModels = claimableAwards;
        awardSpotlightData.append(data);
    } else if (!progressModels.isEmpty()) {
        for (const Awards::AwardProgressModelPtr& row : progressModels) {
            auto data = record();
            data->AwardProgressList = row;
            awardSpotlightData.append(data);
        }
        // Drops the height a claim card may have reported, before the progress cards report
        // theirs.
        ResizeOnInit(-1);
    } else {
        VELog::LogError("No Awards Models to display on Home!");
    }
    view->SetData(awardSpotlightData);
}

// In the Zezezuve bundle a height of 0 or less becomes -1; other bundles pass it on unchanged. So
// 0 sets -1 there and 0 elsewhere, while 240 sets 240 in both.
void AwardSpotlightController::ResizeOnInit(float height) {
    const bool natural = GameConfig::Bundle() == GameConfig::BundleName::Zezezuve && height <= 0;
    rootLayout->SetPreferredHeight(natural ? -1 : height);
    LayoutRebuilder::ForceRebuild(rootLayout->Object());
}

void AwardSpotlightController::OnClicked() {
    AnalyticsManager::TrackEvent("homescreen.awards.view_all");
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetSetsScreen(LayoutDefinitions::SetsScreenType::AWARDS), {.clearStack = false});
}

void AwardSpotlightController::OnAwardClaimed() {
    if (claimableAwards->isEmpty()) {
        return;
    }
    const Awards::AwardModelPtr award = claimableAwards->first();
    AnalyticsManager::TrackEventMetadata("homescreen.awards.claim_award_success",
                                         {{"set_id", award->WaveId()},
                                          {"variant_id", award->VariantId()},
                                          {"award_id", award->DefinitionId()}});
    AnalyticsManager::TrackEvent("homescreen.awards.claim_award_success");
    // Shortens the list the current record shares, so ResetData must follow to give the view a
    // record for the new first award, or the progress rows.
    claimableAwards->removeFirst();
    ResetData();
}

} // namespace Vexlin::Home
