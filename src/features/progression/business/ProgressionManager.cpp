/*
 * Runs requests for progression data as coroutines and funnels each new main progression through
 * MainProgressionUpdated, which stores it, reports a completed season and raises the event. The
 * counter sessionsEnded ties the code together: the fetches that change the main progression copy
 * it before waiting and drop their answer if Forget has raised it meanwhile. The hub can be asked
 * for early, and its stored answer is discarded when a claim or a pass purchase starts. A purchase
 * that goes through ends by fetching the main progression again, so screens learn of it by the
 * same event.
 */
#include "features/progression/business/ProgressionManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/logging/VELog.h"
#include "core/session/AuthorizationManager.h"
#include "engine/records/Json.h"
#include "engine/text/TypeName.h"
#include "engine/time/Clock.h"
#include "features/activity/business/ActivityManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/progression/business/ProgressionPurchases.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/store/business/IapWarnings.h"
#include "features/store/business/StoreManager.h"
#include "features/store/business/StorePurchases.h"
#include "features/store/data/StoreService.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Progression {
namespace {

QString Name() {
    return TypeName<ProgressionManager>();
}

// A failure with the reason None. The purchase returns it before OnProgressionPurchaseComplete is
// reached, so a purchase stopped by a check never enters the handling of failed purchases.
Store::IapCbData Refused() {
    return Store::IapCbData(false, Store::FailReason::None, "", std::nullopt);
}

} // namespace

ProgressionManager::ProgressionManager() {
    AuthorizationManager::SignedOut.Add(this, &ProgressionManager::Forget);
    // The headers already on screen asked for the season of the user before: the next user's is fetched as
    // soon as that user is in. A sign-in whose profile did not load leaves a header of nobody, without a
    // season.
    AuthorizationManager::SignedIn.Add(this, [this] {
        // The flag stays set when there is no profile, so a later sign-in that does have one still
        // fetches.
        if (!refetchAtSignIn || !Profile::ProfileManager::CurrentProfile()) {
            return;
        }
        refetchAtSignIn = false;
        if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_PROGRESSIONS,
                                                  FeatureState::On) == FeatureState::On) {
            StartForNextUser();
        }
    });
}

Task<> ProgressionManager::StartForNextUser() {
    // As at start-up: the user is joined to the seasons on offer before the running one is asked for.
    const int session = sessionsEnded;
    co_await AutoJoinProgressions();
    // If the user signed out while the joining was under way, no summary is asked for here; the
    // next sign-in starts its own round.
    if (session == sessionsEnded) {
        co_await RefreshProgressionSummary();
    }
}

void ProgressionManager::Forget() {
    // Raised before anything else, so that a listener called at the end of this method already
    // sees the new session, and a fetch still waiting finds its copy out of date.
    ++sessionsEnded;
    hubPrefetch.reset();
    // The old flag is kept in the condition: a second sign-out before any fetch finds no data and
    // no season, and would otherwise erase the wish to refetch.
    refetchAtSignIn = refetchAtSignIn || dataFetched || currentMainProgression;
    dataFetched = false;
    // Answers of the ended session no longer count. RefreshProgressionSummary returns before its
    // decrement for them, so the count cannot fall below zero through a late answer.
    summariesOnTheirWay = 0;
    if (currentMainProgression) {
        MainProgressionUpdated(nullptr);
    }
}

Task<bool> ProgressionManager::StartupAsync() {
    co_await AutoJoinProgressions();
    co_return true;
}

Task<> ProgressionManager::AutoJoinProgressions() {
    co_await ProgressionService::Instance()->AutoJoinProgressions();
}

// Turns anything the model's constructor throws as a std::exception into null. Callers choose what
// null means: the summary treats it as no season, while the hub fails as a whole.
ProgressionModelPtr ProgressionManager::Build(const ProgressionInstanceDTO& dto) {
    try {
        return std::make_shared<const ProgressionModel>(dto);
    } catch (const std::exception& error) {
        // An unreadable answer counts as none, so that nothing waits for it for good.
        VELog::LogError(QString("%1 could not read the progression '%2': %3")
                            .arg(Name(), dto.ProgressionInstanceId, QString::fromUtf8(error.what())));
        return nullptr;
    }
}

void ProgressionManager::MainProgressionUpdated(ProgressionModelPtr model) {
    if (!model) {
        currentMainProgression = nullptr;
        OnMainProgressionUpdate.Raise(nullptr);
        return;
    }
    // Remembers the definition of each instance, because a later answer may come without one and
    // ReportCompletion still needs the season's id. An empty id is not stored, so it cannot
    // overwrite a known one.
    if (!model->ProgressionDefinitionId().isEmpty()) {
        progressionDefinitionIdMap.insert(model->ProgressionInstanceId(), model->ProgressionDefinitionId());
    }
    // Stored before the event is raised, so a listener that asks for CurrentMainProgression gets
    // the season it is being told about.
    currentMainProgression = model;
    if (model->IsSeasonComplete() && !model->IsEndedSeason()) {
        ReportCompletion(*model);
    }
    OnMainProgressionUpdate.Raise(model);
}

void ProgressionManager::ReportCompletion(const ProgressionModel& model) {
    // A season can be reported twice, once plain and once for its bonus. With the pass bought, one
    // bonus level completed and none claimed, instance "s1" gives the key "s1_bonus"; once that
    // level is claimed the key is "s1" again, which is reported only if it is not yet in the list.
    const bool bonus =
        model.BonusPurchased() && model.BonusLevelCompletedCount() >= 1 && model.BonusLevelClaimedCount() < 1;
    const QString event = bonus ? "progressions.bonus_season_completed" : "progressions.season_completed";
    const QString key = model.ProgressionInstanceId() + (bonus ? "_bonus" : "");
    // The saved list is read at the first completion and then kept in memory, so later checks in
    // this run do not parse it again.
    if (!lastCompletedSeasons) {
        lastCompletedSeasons = LoadQueue(lastCompletedSeasonsPrefRecord);
    }
    if (lastCompletedSeasons->contains(key)) {
        return;
    }
    lastCompletedSeasons->append(key);
    // A failed save is logged and the reporting goes on; the key in memory still prevents a repeat
    // during this run.
    SaveQueue(*lastCompletedSeasons, lastCompletedSeasonsPrefRecord);
    QString seasonId = model.ProgressionDefinitionId();
    if (seasonId.isEmpty()) {
        seasonId = progressionDefinitionIdMap.value(model.ProgressionInstanceId());
    }
    AnalyticsManager::TrackEventMetadata(event, {{"season_id", seasonId},
                                                 {"level_number", QString::number(model.CurrentLevel())},
                                                 {"is_bonus", bonus ? "True" : "False"}});
    AnalyticsManager::TrackEvent(event);
}

Task<> ProgressionManager::RefreshProgressionSummary() {
    const int session = sessionsEnded;
    ++summariesOnTheirWay;
    const ProgressionInstancePtr instance = co_await ProgressionService::Instance()->GetProgressionSummary();
    // This check must come before the decrement: Forget has already set the counter to zero, and
    // it may since have been raised for a request of the new session.
    if (session != sessionsEnded) {
        co_return;
    }
    --summariesOnTheirWay;
    // Means that an answer was dealt with, even if it held no season. It is set, like the counter,
    // before the announcement, so listeners no longer see a fetch as under way because of this
    // one.
    dataFetched = true;
    const ProgressionModelPtr model = instance ? Build(*instance) : nullptr;
    // An ended season is treated like none here, so the main progression is cleared and null is
    // announced.
    MainProgressionUpdated(model && !model->IsEndedSeason() ? model : nullptr);
}

Task<ProgressionModelPtr> ProgressionManager::GetMainCurrentProgression() {
    if (!currentMainProgression) {
        co_return nullptr;
    }
    const int session = sessionsEnded;
    const ProgressionInstancePtr instance =
        co_await ProgressionService::Instance()->GetProgressionInstanceForProgressionId(
            currentMainProgression->ProgressionInstanceId());
    if (session != sessionsEnded) {
        co_return nullptr;
    }
    // An absent or unreadable answer clears the main progression and announces null; the previous
    // season is not kept.
    MainProgressionUpdated(instance ? Build(*instance) : nullptr);
    co_return currentMainProgression;
}

Task<ProgressionModelPtr> ProgressionManager::GetProgressionInstanceForProfile(QString profileId) {
    const ProgressionInstancePtr instance =
        co_await ProgressionService::Instance()->GetProgressionInstanceForProfile(profileId);
    co_return instance ? Build(*instance) : nullptr;
}

// Without an answer the result is nullopt, while an answer without instances gives an empty list.
// One unreadable ladder fails the whole result, so a caller never gets a list with a gap.
Task<std::optional<QList<VipProgressionModelPtr>>> ProgressionManager::GetProfileVipProgression() {
    const auto answer = co_await ProgressionService::Instance()->GetVipProgression();
    if (!answer) {
        co_return std::nullopt;
    }
    QList<VipProgressionModelPtr> models;
    for (const ProgressionInstanceDTO& dto :
         answer->ProgressionInstances.value_or(QList<ProgressionInstanceDTO>())) {
        try {
            models.append(std::make_shared<const VipProgressionModel>(dto, answer->ProfileDailyLogin));
        } catch (const std::exception& error) {
            VELog::LogError(QString("%1 could not read the VIP progression '%2': %3")
                                .arg(Name(), dto.ProgressionInstanceId, QString::fromUtf8(error.what())));
            co_return std::nullopt;
        }
    }
    co_return models;
}

void ProgressionManager::PrefetchProgressionHubData() {
    // Taking empties the field, so a request still running has to be put back below. One that is
    // already answered, too old or from an earlier session is replaced by a new request.
    std::optional<HubPrefetch> fresh = TakeFreshHubPrefetch();
    if (fresh && fresh->answer.IsRunning()) {
        hubPrefetch = std::move(fresh);
        return;
    }
    hubPrefetch = HubPrefetch{.answer = ProgressionService::Instance()->GetProgressionHub(),
                              .startedAt = Clock::RealTime(),
                              .session = sessionsEnded};
}

std::optional<ProgressionManager::HubPrefetch> ProgressionManager::TakeFreshHubPrefetch() {
    // The field is emptied before the checks, so a stale prefetch is discarded as well and no
    // answer is handed out twice. With the limit of 5 seconds, a prefetch begun at 10.0 is taken
    // at 14.0 and dropped at 15.5.
    std::optional<HubPrefetch> taken = std::exchange(hubPrefetch, std::nullopt);
    if (!taken || taken->session != sessionsEnded ||
        Clock::RealTime() - taken->startedAt > HubPrefetchSeconds) {
        return std::nullopt;
    }
    return taken;
}

Task<std::optional<QList<ProgressionModelPtr>>> ProgressionManager::GetProgressionHubData() {
    const std::optional<HubPrefetch> prefetched = TakeFreshHubPrefetch();
    const int session = prefetched ? prefetched->session : sessionsEnded;
    const auto answer =
        co_await (prefetched ? prefetched->answer : ProgressionService::Instance()->GetProgressionHub());
    // None of these cases raises an event or touches the main progression, so what is on screen
    // stays as it was.
    if (!answer || answer->isEmpty() || session != sessionsEnded) {
        co_return std::nullopt;
    }
    QList<ProgressionModelPtr> models;
    for (const ProgressionInstanceDTO& dto : *answer) {
        const ProgressionModelPtr model = Build(dto);
        if (!model) {
            // The hub is shown whole or not at all: a season that cannot be read fails the fetch, and nothing
            // changes.
            throw std::runtime_error("The progression hub holds a season that cannot be read.");
        }
        models.append(model);
    }
    // Ended seasons stay reachable until their claim-by time even when none is current.
    ProgressionModelPtr main;
    // The first current season in the server's order wins if there are several.
    for (const ProgressionModelPtr& model : models) {
        if (model->IsCurrent()) {
            main = model;
            break;
        }
    }
    // Applied before the list is announced, so listeners of OnProgressionUpdate find the matching
    // main progression already in place.
    MainProgressionUpdated(main && !main->IsEndedSeason() ? main : nullptr);
    OnProgressionUpdate.Raise(models);
    co_return models;
}

Task<ProgressionManager::ClaimResult> ProgressionManager::ClaimLevelAsync(ProgressionLevelModelPtr level) {
    if (!level) {
        co_return {false, "Unknown error"};
    }
    co_return co_await ClaimLevelAsync(level->ProgressionInstanceId, level->LevelId(), level->IsBonusLevel);
}

Task<ProgressionManager::ClaimResult> ProgressionManager::ClaimLevelAsync(QString instanceId, QString levelId,
                                                                          bool isBonusLevel) {
    // A prefetched hub was asked for before this claim and could still show the level as
    // claimable.
    hubPrefetch.reset();
    ProgressionService::ClaimAnswer answer;
    {
        // The guard lives only in this block, so the full-screen overlay does not outlast the
        // request into the acquisition of the rewards.
        const LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
        // A bonus level is claimed by its instance alone; levelId is not used for it.
        answer = isBonusLevel ? co_await ProgressionService::Instance()->ClaimBonusLevelAsync(instanceId)
                              : co_await ProgressionService::Instance()->ClaimLevelAsync(instanceId, levelId);
    }
    if (answer.Response && answer.Response->Data) {
        const Redemption::RedemptionResponseDataPtr redemption = answer.Response->Data->redemptionData;
        const bool delivered =
            co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(redemption, false, nullptr);
        // An undelivered redemption ends here as a failure: activity and profile are not refreshed
        // and OnLevelClaimed is not raised.
        if (!delivered) {
            co_return {false, "Failed to claim the level"};
        }
        if (const auto activity = Activity::ActivityManager::Instance()) {
            activity->RefreshActivity(ActivityType::Progressions, -1, true);
        }
        if (const auto profiles = Profile::ProfileManager::Instance(); profiles && redemption->UserProfile) {
            profiles->UpdateCurrentUserProfile(redemption->UserProfile, true, true);
        }
        OnLevelClaimed.Raise();
        co_return {true, {}};
    }
    // There may be no server error at all, or one with an empty reason; both give "Unknown error",
    // so a failed claim always carries a text.
    const Error* error = answer.ServerError();
    const QString reason = error && !error->Reason.isEmpty() ? error->Reason : QString("Unknown error");
    VELog::LogError(QString("%1 failed to claim: %2").arg(Name(), reason));
    co_return {false, reason};
}

Task<bool> ProgressionManager::PreverifyRegistration(CurrencyCostData cost) {
    if (!cost.IsIap()) {
        co_return true;
    }
    co_return co_await Store::IapWarnings::CheckForIapWarningPopup();
}

// A cost outside in-app purchase has no store to wait for and counts as initialized. An in-app
// cost needs both an initialized store and a price. The answer is passed on when a purchase has
// failed; it does not hold one back.
bool ProgressionManager::IsPurchasingInitializedFor(const CurrencyCostData& cost) {
    return !cost.IsIap() || (Store::StorePurchases::IsIapInitialized() && !cost.Price().isEmpty());
}

Task<bool> ProgressionManager::PurchaseSeasonPass(ProgressionModelPtr model) {
    if (!model) {
        co_return false;
    }
    const Store::IapCbData result = co_await PurchaseProgressionBonusPassAsync(model);
    if (result.Success) {
        AnalyticsManager::TrackEvent("progressions.season_pass_purchased");
    }
    co_return result.Success;
}

Task<Store::IapCbData> ProgressionManager::PurchaseProgressionBonusPassAsync(ProgressionModelPtr model) {
    if (!model) {
        co_return Refused();
    }
    hubPrefetch.reset();
    const CurrencyCostData cost = model->ProgressionPassCurrencyCost();
    // Both checks run before the overlay is shown, and either can end the purchase before a
    // request is sent.
    if (!co_await PreverifyRegistration(cost)) {
        co_return Refused();
    }
    if (!co_await Store::StoreManager::PreverifyPurchaseAsync(cost)) {
        co_return Refused();
    }
    ProgressionService::PurchaseResult result;
    {
        const LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
        result = co_await ProgressionPurchases::PurchaseAsync(cost, model->ProgressionDefinitionId());
    }
    OnProgressionPurchaseComplete(result.Response, cost, result);
    co_return result;
}

void ProgressionManager::OnProgressionPurchaseComplete(
    std::shared_ptr<ProgressionService::ProgressionPurchaseResponse> response, const CurrencyCostData& cost,
    const Store::IapCbData& result) {
    if (response && result.Success) {
        // Started without waiting, so the buyer gets the result while the refresh continues. The
        // coroutine therefore takes its response and cost by value: the references given to this
        // method may be gone by the time it resumes.
        HandleOnPurchaseCompleteAsync(response, cost);
        return;
    }
    Store::PurchasingError::ProcessFailedPurchaseAsync(IsPurchasingInitializedFor(cost), result.Reason,
                                                       result.FailMessage);
}

Task<> ProgressionManager::HandleOnPurchaseCompleteAsync(
    std::shared_ptr<ProgressionService::ProgressionPurchaseResponse> response, CurrencyCostData cost) {
    if (!response || response->PurchaseCount < 1) {
        co_return;
    }
    // Only a cost outside in-app purchase refreshes the profile first. The season is refetched
    // after either kind, and its event shows the bought pass.
    if (!cost.IsIap()) {
        if (const auto profiles = Profile::ProfileManager::Instance()) {
            co_await profiles->RefreshCurrentProfile(true, false, true);
        }
    }
    co_await GetMainCurrentProgression();
}

QStringList ProgressionManager::LoadQueue(PlayerPrefRecord<QString>& record) {
    const QString text = record.Value();
    if (text.isEmpty()) {
        return {};
    }
    try {
        const QStringList all = FromJson<QStringList>(text.toUtf8());
        // The newest entries stand last, so the cut is made at the front: of 43 saved keys, mid(3)
        // keeps the last 40. With fewer than 40 the start is 0 and all stay.
        return all.mid(std::max<qsizetype>(0, all.size() - LastCompletedSeasonCount));
    } catch (const std::exception& error) {
        VELog::LogError(QString("%1 failed to load saved settings from JSON '%2' because of an error: %3")
                            .arg(Name(), text, QString::fromUtf8(error.what())));
        return {};
    }
}

bool ProgressionManager::SaveQueue(const QStringList& queue, PlayerPrefRecord<QString>& record) {
    try {
        // Trims only the saved copy; the caller's list keeps its full length.
        const QStringList kept = queue.mid(std::max<qsizetype>(0, queue.size() - LastCompletedSeasonCount));
        record.SetValue(ToJson(kept));
        PlayerPrefs::Save();
        return true;
    } catch (const std::exception& error) {
        VELog::LogError(QString("%1 failed to save settings because of an error: %2")
                            .arg(Name(), QString::fromUtf8(error.what())));
        return false;
    }
}

} // namespace Vexlin::Progression
