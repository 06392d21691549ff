/*
 * Fills home's strip with up to two reward records and answers the buttons on their cards. `Start`
 * sets up the strip and begins a fetch, `FetchRewards` gathers the records in
 * `rewardSpotlightData`, and `ShowData` hands that list to the view. A change to the list or to a
 * record stays unseen until `ShowData` runs. A successful claim puts the next state in its card's
 * record, while a refused one reports an error and may lead to `Reload`.
 */
#include "features/home/presentation/rewards/RewardSpotlightController.h"

#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/events/OwnedCallback.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "features/mysterybox/business/MysteryBoxManager.h"
#include "features/mysterybox/presentation/MysteryBoxDelivery.h"
#include "features/mysterybox/presentation/MysteryBoxPopup.h"
#include "features/timedclaimables/business/TimedClaimableManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Home {

using MysteryBox::MysteryBoxManager;
using MysteryBox::MysteryBoxService;
using TimedClaimables::TimedClaimableManager;
using TimedClaimables::TimedClaimablePtr;

namespace {

constexpr auto ClassName = "RewardSpotlightController";

LoadingOptions Blocking() {
    return {.Timeout = LoadingOptions::NoTimeout};
}

// The overlay is tied to the returned guard, so callers keep it in a local whose scope spans their
// `co_await`.
LoadingGuard ShowBlockingLoadingScreen() {
    return LoadingManager::ShowFullScreenLoadingScreen(Blocking());
}

void ShowServerError() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

} // namespace

void RewardSpotlightController::Start() {
    const FeatureState state = FeatureStateSettings::GetFeatureState(FeatureKey, FeatureState::On);
    // `Init` sets how many cards share a page, which the view needs to lay out records, so it
    // comes before the fetch. The empty callback keeps the section's view button hidden.
    view->Init(I2Loc::Get("Home/FREE_REWARDS"), VisibleItemCount, {}, state);
    if (state != FeatureState::Off) {
        FetchRewards(false);
    }
    FeatureStateSettings::SetStateForSection(view, state);
}

void RewardSpotlightController::ShowData() {
    view->SetData(rewardSpotlightData);
}

Task<> RewardSpotlightController::FetchRewards(bool forceRefresh) {
    // Only this list is emptied: the view keeps its earlier cards until the next `ShowData`.
    // Starting from empty also puts the box ahead of the timed reward, as both are appended.
    rewardSpotlightData = {};
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_MYSTERY_BOX_REWARD) !=
        FeatureState::Off) {
        const auto boxes = MysteryBoxManager::Instance();
        std::shared_ptr<MysteryBox::MysteryBoxInfoModel> box = boxes ? boxes->CurrentMysteryBox() : nullptr;
        // A box the manager already holds spares a request unless a refresh is forced. Without a
        // manager `box` stays null and no box card is made.
        if (forceRefresh || !box) {
            box = boxes ? co_await boxes->FetchMysteryBoxAsync() : nullptr;
        }
        if (box) {
            SetMysteryBox(box->NextClaimableTime());
            // The box is shown before the timed query starts, so a slow query can't hold it back.
            ShowData();
        }
    }
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_COINS_REWARD) !=
        FeatureState::Off) {
        // The query is not awaited here. Its card is added at once and does the waiting, so this
        // task ends without knowing what the query brings.
        CreateTimeClaimable(TimedClaimableManager::Instance()->FetchCurrentTimedClaimableAsync());
    }
}

// Keeps at most one box card: a new record takes the old one's place in the list, so the order of
// the cards holds. The caller still has to call `ShowData`.
void RewardSpotlightController::SetMysteryBox(DateTime nextClaimTime) {
    auto box = std::make_shared<MysteryBoxRewardSpotlightData>(nextClaimTime);
    box->OnClaim = OwnedCallback<>(this, &RewardSpotlightController::OnClaimMysteryBox);
    box->OnView = OwnedCallback<>(this, &RewardSpotlightController::OnViewMysteryBoxDetails);
    for (RewardSpotlightDataPtr& card : rewardSpotlightData) {
        if (card->RewardType == RewardSpotlightData::Type::MysteryBox) {
            card = std::move(box);
            // `box` has been moved from by now, so going on to the append would add a null record.
            return;
        }
    }
    rewardSpotlightData.append(std::move(box));
}

void RewardSpotlightController::CreateTimeClaimable(std::optional<Task<TimedClaimablePtr>> pending) {
    if (pending) {
        const Task<TimedClaimablePtr> query = *pending;
        // The card and its claim share one query. A claim made while the card is still loading
        // waits for the same result, and so claims the reward that card will show.
        OwnedCallback<> claim(this, [this, query] { ClaimPending(query); });
        auto found = std::ranges::find_if(rewardSpotlightData, [](const RewardSpotlightDataPtr& card) {
            return std::dynamic_pointer_cast<TimedClaimableRewardSpotlightData>(card) != nullptr;
        });
        if (found != rewardSpotlightData.end()) {
            // The search has already proved the type, so a static cast will do. The record is
            // changed in place, and `ShowData` then makes its card start over with the new query.
            auto timed = std::static_pointer_cast<TimedClaimableRewardSpotlightData>(*found);
            timed->Data = query;
            timed->OnClaim = std::move(claim);
            timed->OnView = {};
        } else {
            auto timed = std::make_shared<TimedClaimableRewardSpotlightData>(query);
            timed->OnClaim = std::move(claim);
            rewardSpotlightData.append(std::move(timed));
        }
    }
    ShowData();
}

Task<> RewardSpotlightController::ClaimPending(Task<TimedClaimablePtr> pending) {
    const TimedClaimablePtr claimable = co_await pending;
    co_await OnClaimTimeClaimable(claimable);
}

Task<> RewardSpotlightController::Reload() {
    // Covers the box fetch. The timed reward is still loading when this ends, under its own card's
    // loading screen if it has one.
    const LoadingGuard overlay = ShowBlockingLoadingScreen();
    co_await FetchRewards(true);
}

Task<> RewardSpotlightController::OnClaimMysteryBox() {
    // The delivery is not this controller's: home may close before the server answers.
    const MysteryBoxService::ClaimResult result = co_await MysteryBox::ClaimAndDeliverBox(Blocking());
    if (result.code != MysteryBoxService::ClaimResultCode::SUCCESS) {
        VELog::LogError(QString("%1 failed to claim Mystery Box: %2").arg(ClassName, result.message));
        const Ref<PopupManager> popups = PopupManager::Instance();
        // The card's claim time was out of step with the server's answer, so the popup's callback
        // fetches both rewards again. Without a popup manager the other branch runs, and
        // `ShowServerError` does nothing.
        if (result.code == MysteryBoxService::ClaimResultCode::NOT_CLAIMABLE_YET && popups) {
            popups->Instantiate(I2Loc::Get("Error/ALREADY_CLAIMED_MYSTERY_BOX"), I2Loc::Get("Common/Error"),
                                std::nullopt, std::nullopt, PopupCallback(this, [this] { Reload(); }));
        } else {
            ShowServerError();
        }
        co_return;
    }
    // With no model there is no next claim time to show, so the card stays as it is.
    if (!result.model) {
        co_return;
    }
    SetMysteryBox(result.model->NextClaimableTime());
    ShowData();
}

Task<> RewardSpotlightController::OnClaimTimeClaimable(TimedClaimablePtr data) {
    const TimedClaimableManager::ClaimResult result =
        co_await TimedClaimableManager::Instance()->ClaimAsync(data);
    if (result.code == TimedClaimableManager::ClaimResultCode::SUCCESS) {
        // The query for the next reward goes into the existing timed record, so the card moves on
        // without changing its place.
        CreateTimeClaimable(TimedClaimableManager::Instance()->FetchCurrentTimedClaimableAsync());
        co_return;
    }
    VELog::LogError(QString("%1 failed to claim Time Claimable: %2").arg(ClassName, result.message));
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (result.code == TimedClaimableManager::ClaimResultCode::NOT_CLAIMABLE_YET && popups) {
        popups->Instantiate(I2Loc::Get("Error/ALREADY_CLAIMED_REWARDS"), I2Loc::Get("Common/Error"),
                            std::nullopt, std::nullopt, PopupCallback(this, [this] { Reload(); }));
    } else {
        ShowServerError();
    }
}

Task<> RewardSpotlightController::OnViewMysteryBoxDetails() {
    MysteryBox::MysteryBoxDetailService::FetchDetailsResult details;
    {
        // The inner scope ends the overlay before the error or the details popup opens, which is
        // why `details` is declared outside it.
        const LoadingGuard overlay = ShowBlockingLoadingScreen();
        details = co_await MysteryBoxManager::Instance()->FetchMysteryBoxDetailsAsync();
    }
    if (details.code != MysteryBox::MysteryBoxDetailService::FetchDetailsResultCode::SUCCESS) {
        VELog::LogError(QString("%1 failed to load Mystery Box: %2").arg(ClassName, details.message));
        ShowServerError();
        co_return;
    }
    // The list is searched after the wait because a claim or reload may have replaced the record
    // meanwhile. If the box card is gone, nothing opens.
    for (const RewardSpotlightDataPtr& card : rewardSpotlightData) {
        if (card->RewardType != RewardSpotlightData::Type::MysteryBox) {
            continue;
        }
        if (const auto box = std::dynamic_pointer_cast<MysteryBoxRewardSpotlightData>(card)) {
            MysteryBox::MysteryBoxPopup::Show(box->GetSpotlightTitle(), box->NextClaimableTime,
                                              details.model);
        }
        co_return;
    }
}

} // namespace Vexlin::Home
