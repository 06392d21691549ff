/*
 * Reports what the user does to an attribution and a marketing provider, and sends some events to
 * the product analytics as well. An event goes out in two steps: parameters are set under its key,
 * then TrackEvent adds the base fields and fires. Many helpers pack their pairs into one text
 * parameter through ImmediateTrackEventMetadata, while others set each pair as its own parameter
 * through TrackWithValues. Platform purchases collect under IAP_REVENUE and leave through TrackIAP
 * instead of TrackEvent. Parameters waiting for an event are not held in this class.
 */
#include "core/analytics/AnalyticsManager.h"

#include "core/account/AccountSummary.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsProvider.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "core/marketing/SwrveManager.h"
#include "core/network/NetworkUtility.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/utility/DebugManager.h"
#include "core/utility/SystemUtils.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"

#include <array>

namespace Vexlin {
namespace {

using AnalyticsConstants::IAP_REVENUE;

constexpr auto StoreAffiliation = "Google Store";

// The statics are built on the first call and live until the program ends, so parameters set in
// one call and the event fired in a later one meet the same two objects.
std::array<AnalyticsProvider*, 2> Providers() {
    static SingularProvider attribution;
    static SwrveProvider marketing;
    return {&attribution, &marketing};
}

void LogTracking(const QString& message) {
    if (DebugManager::LogAnalytics) {
        VELog::Log("<color=yellow>[Analytics]</color> " + message, AnalyticsManager::LOG_TAG);
    }
}

/// The form that the dashboards parse: single quotation marks and no escapes.
QString MetadataText(const AnalyticsMetadata& metadata) {
    // The pairs source=home and id=7 give {'source':'home','id':'7'}; an empty map gives {}.
    QStringList entries;
    for (const auto& [key, value] : metadata) {
        entries.append("'" + key + "':'" + value.ToString() + "'");
    }
    return "{" + entries.join(',') + "}";
}

// TrackBaseEventData passes false for log, which keeps eight repeated lines per event out of the
// debug log.
void SetEventValues(const QString& eventKey, const ValueMap& values, bool log = true) {
    for (const auto& [key, value] : values) {
        AnalyticsManager::TrackSetEventValue(eventKey, key, value, log);
    }
}

void TrackWithValues(const QString& eventKey, const ValueMap& values) {
    SetEventValues(eventKey, values);
    AnalyticsManager::TrackEvent(eventKey);
}

/// Revenue events go to the product analytics as well as to the providers.
void TrackRevenue(const QString& eventKey, const ValueMap& parameters) {
    // A standard exception from the sink is caught inside this call, so it does not keep the event
    // from the providers.
    AnalyticsManager::LogFirebaseEvent(eventKey, parameters);
    AnalyticsManager::ImmediateTrackEventMetadata(eventKey, parameters);
}

// Does nothing when there is no SwrveManager, and logs a standard exception instead of passing it
// on. Iap, Purchase and CurrencyGiven call this first and rely on it to get to TrackRevenue
// afterwards.
void TellMarketing(const std::function<void(SwrveManager&)>& report) {
    try {
        if (const Ref<SwrveManager> marketing = SwrveManager::Instance()) {
            report(*marketing);
        }
    } catch (const std::exception& failure) {
        VELog::LogError(failure.what());
    }
}

} // namespace

// Completes at once and does not touch the providers, so its true says nothing about whether they
// run; Initialised answers that.
Task<bool> AnalyticsManager::StartupAsync() {
    VELog::Log("Tracking App Start", LOG_TAG);
    return Task<bool>::Completed(true);
}

bool AnalyticsManager::Initialised() {
    return std::ranges::all_of(Providers(), &AnalyticsProvider::Initialized);
}

// Gates the setting of parameters as well as the firing, so a refused event passes the providers
// no values through TrackSetEventValue. One TrackEvent that is allowed asks nine times: once
// itself and once for each of the eight base fields. A listener should therefore be quick and give
// the same answer for a name throughout.
bool AnalyticsManager::AllowEvent(const QString& eventName) {
    AllowAnalyticVetoArg question;
    question.EventName = eventName;
    return AllowAnalyticsVeto.ShouldAllowEvent(question);
}

void AnalyticsManager::TrackEvent(const QString& eventName) {
    if (!AllowEvent(eventName)) {
        return;
    }
    LogTracking("Tracking event: " + eventName);
    // Must come before the loop: base fields set after the firing would wait for the event's next
    // one.
    TrackBaseEventData(eventName);
    for (AnalyticsProvider* provider : Providers()) {
        provider->TrackEvent(eventName);
    }
}

void AnalyticsManager::ImmediateTrackEventMetadata(const QString& eventKey, const AnalyticsMetadata& pairs) {
    ImmediateTrackEventMetadata(eventKey, {}, pairs);
}

void AnalyticsManager::ImmediateTrackEventMetadata(const QString& eventKey,
                                                   const AnalyticsMetadata& existingMetadata,
                                                   const AnalyticsMetadata& pairs) {
    TrackEventMetadata(eventKey, existingMetadata, pairs);
    TrackEvent(eventKey);
}

void AnalyticsManager::TrackEventMetadata(const QString& eventKey, const AnalyticsMetadata& pairs) {
    TrackEventMetadata(eventKey, {}, pairs);
}

// Taking existingMetadata by value keeps the merge away from the caller's map. TryAdd skips a key
// that is already there: existing source=home with pairs source=shop and id=7 gives source=home
// and id=7.
void AnalyticsManager::TrackEventMetadata(const QString& eventKey, AnalyticsMetadata existingMetadata,
                                          const AnalyticsMetadata& pairs) {
    for (const auto& [key, value] : pairs) {
        existingMetadata.TryAdd(key, value);
    }
    TrackSetEventValue(eventKey, AnalyticsConstants::METADATA, MetadataText(existingMetadata));
}

void AnalyticsManager::TrackSetEventValue(const QString& eventKey, const QString& valueKey,
                                          const Value& value, bool log) {
    if (!AllowEvent(eventKey)) {
        return;
    }
    // Converted once, so the log and both providers get the same string.
    const QString text = value.ToString();
    if (log) {
        LogTracking("TrackingSetEventValue: " + eventKey + "[" + valueKey + "]='" + text + "'");
    }
    for (AnalyticsProvider* provider : Providers()) {
        provider->TrackSetEventValue(eventKey, valueKey, text);
    }
}

// Reads the values afresh on each call, so a change of profile shows in the next event. With no
// current account summary, the profile id is that of a default AccountSummary.
void AnalyticsManager::TrackBaseEventData(const QString& eventKey) {
    const ValueMap baseFields{
        {"norka_user_id", NorkaPlayerPrefs::norkaUserId.Value()},
        {"norka_profile_id", AccountSummary::Current().value_or(AccountSummary()).ProfileId},
        {"norka_device_id", SystemUtils::s_DeviceId()},
        {"event_time", Clock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fff\\Z")},
        {"app_name", GameConfig::AppStringUpper()},
        {"app_version", GameConfig::ApplicationVersion},
        {"os", SystemUtils::s_OS},
        {"os_version", SystemUtils::s_OsVersion()},
    };
    SetEventValues(eventKey, baseFields, false);
}

void AnalyticsManager::TrackAppOpen() {
    static bool isApplicationOpenTriggered = false;
    // The exchange sets the flag and returns its old value, so only the first call in a run of the
    // app gets past this line.
    if (std::exchange(isApplicationOpenTriggered, true)) {
        return;
    }
    const Ref<SwrveManager> marketing = SwrveManager::Instance();
    TrackWithValues("app_open", {{"UserId", marketing ? marketing->GetUserId() : ""}});

    // FtueShown is a stored preference, so install is not logged at each launch. If the first
    // launch is offline the flag stays unset, and a later launch with a connection logs the event.
    if (!NorkaPlayerPrefs::FtueShown.Value() && NetworkUtility::IsInternetReachable()) {
        LogFirebaseEvent("install");
        NorkaPlayerPrefs::FtueShown.SetValue(true);
        // Writes the flag out at once; if the app died before it was stored, the next launch could
        // log install again.
        PlayerPrefs::Save();
    }
}

void AnalyticsManager::TrackTabClicked(const QString& sceneName) {
    // Without this test an empty name would go out as the event ".TabClicked"; "Store" gives
    // "Store.TabClicked".
    if (sceneName.isEmpty()) {
        VELog::LogWarning("AnalyticsManager: URL is null, could not send TabClicked analytics");
        return;
    }
    TrackEvent(sceneName + ".TabClicked");
}

void AnalyticsManager::TrackSignIn(bool success, const QString& source, const QString& error) {
    VELog::Log("Tracking Sign In", LOG_TAG);
    ImmediateTrackEventMetadata("user.sign_in",
                                {{"error", error}, {"successful", success}, {"source", source}});
}

// Sends sign_up to the product analytics only for a success with a known method, while
// user.sign_up goes to the providers for failures too. There successful is the text Yes or No,
// unlike the bool that TrackSignIn passes.
void AnalyticsManager::TrackSignUp(bool success, AuthType authType, const QString& error) {
    if (success && authType != AuthType::None) {
        LogFirebaseEvent("sign_up", {{"method", EnumName(authType)}});
    }
    ImmediateTrackEventMetadata(
        "user.sign_up", {{"error", error}, {"source", authType}, {"successful", success ? "Yes" : "No"}});
}

// The flag is the reverse of FtueCompleted, so it turns false once TrackFTUECompleted has run. The
// order of the two calls matters for a registration made during the first-time experience.
void AnalyticsManager::TrackRegistrationEvent(const QString& eventKey,
                                              const AnalyticsMetadata& existingMetadata) {
    ImmediateTrackEventMetadata(eventKey, existingMetadata,
                                {{"FTUE.Came_From_FTUE", !NorkaPlayerPrefs::FtueCompleted.Value()}});
}

void AnalyticsManager::TrackFTUECompleted() {
    if (NorkaPlayerPrefs::FtueCompleted.Value()) {
        return;
    }
    // Set before the dispatch, so a listener that calls this method again stops at the test above,
    // and one that reads the preference finds it set.
    NorkaPlayerPrefs::FtueCompleted.SetValue(true);
    GlobalEventDispatcher::Dispatcher().Dispatch(FTUECompletedEvent());
    TrackEvent("FTUE.Completed");
}

void AnalyticsManager::TrackSettingsChangedEvent(const QString& settingName, const Value& settingValue) {
    ImmediateTrackEventMetadata("settings.changed_setting",
                                {{"setting_name", settingName}, {"active", settingValue}});
}

void AnalyticsManager::TrackToaster(const QString& key, const AnalyticsMetadata& toasterData) {
    ImmediateTrackEventMetadata(key, toasterData);
}

void AnalyticsManager::TrackClaimBulletinAward(const QString& bulletinId) {
    TrackWithValues("bulletins.claim", {{"bulletin_id", bulletinId}});
}

void AnalyticsManager::TrackSearch(const QString& source, const QString& searchTerm, bool resultSelected,
                                   const QString& sortBy) {
    TrackWithValues("user.perform_search", {{"source", source},
                                            {"search_term", searchTerm},
                                            {"results_selected", resultSelected},
                                            {"sort_by", sortBy}});
}

void AnalyticsManager::TrackArticleViewed(const QString& articleId) {
    ImmediateTrackEventMetadata("article.viewed_article", {{"article_id", articleId}});
}

// With an empty craftId no metadata is set, and the event fires with the base fields and whatever
// was set for it earlier.
void AnalyticsManager::TrackCraftingEvent(const QString& eventKey, const QString& craftId,
                                          const AnalyticsMetadata& existingMetadata) {
    if (!craftId.isEmpty()) {
        TrackEventMetadata(eventKey, existingMetadata, {{"craft_id", craftId}});
    }
    TrackEvent(eventKey);
}

void AnalyticsManager::TrackFreePackClaimed(const QString& packId,
                                            const AnalyticsMetadata& existingMetadata) {
    ImmediateTrackEventMetadata("free_pack_giveaway.claimed", existingMetadata, {{"pack_id", packId}});
}

// On equal keys existingMetadata wins, so a caller's own store_id replaces the argument. A Dynamic
// store shows twice, in is_dynamic_store and in store_type; the other types leave the flag false.
void AnalyticsManager::TrackStoreEvent(const QString& eventKey, const QString& categoryId,
                                       const QString& productId, StoreType storeType,
                                       const AnalyticsMetadata& existingMetadata, const QString& storeId) {
    const AnalyticsMetadata product{
        {"product_id", productId}, {"category_id", categoryId},
        {"store_id", storeId},     {"is_dynamic_store", storeType == StoreType::Dynamic},
        {"store_type", storeType},
    };
    ImmediateTrackEventMetadata(eventKey, existingMetadata, product);
}

void AnalyticsManager::TrackHomescreen_ArticleViewed(const QString& articleId,
                                                     const AnalyticsMetadata& existingMetadata) {
    ImmediateTrackEventMetadata("homescreen.article.view", existingMetadata, {{"article_id", articleId}});
}

void AnalyticsManager::TrackHomescreen_StoreProductViewed(int index, const QString& categoryId,
                                                          const QString& productId) {
    TrackStoreEvent("homescreen.store.clicked_pack", categoryId, productId, StoreType::Spotlight,
                    {{"store_position", index}});
}

void AnalyticsManager::TrackHomescreen_CampaignViewed(const QString& campaignId,
                                                      const AnalyticsMetadata& existingMetadata) {
    ImmediateTrackEventMetadata("homescreen.campaign.view", existingMetadata, {{"campaign_id", campaignId}});
}

void AnalyticsManager::TrackTimedClaimable_Claim(const QString& claimableId) {
    TrackWithValues("timed_claimable.claim", {{"claimable_id", claimableId}});
}

void AnalyticsManager::TrackMissions_Viewed(const QString& missionType) {
    TrackEvent("Missions." + missionType + ".Viewed");
}

void AnalyticsManager::TrackStoreIAP(const QString& categoryId, const QString& productId,
                                     const QString& storeItemId, const TrackedIap& purchase) {
    // Set before TrackIAP, which sends the purchase off; later values would miss it.
    SetEventValues(IAP_REVENUE,
                   {{"category_id", categoryId}, {"product_id", productId}, {"store_item_id", storeItemId}});
    TrackIAP(productId, purchase);
}

// The progression id stands in for a product id: it goes out as progression_id and again under pn.
void AnalyticsManager::TrackProgressionIAP(const QString& progressionId, const TrackedIap& purchase) {
    TrackSetEventValue(IAP_REVENUE, "progression_id", progressionId);
    TrackIAP(progressionId, purchase);
}

void AnalyticsManager::TrackCampaignItemIAP(const QString& storeItemId, const QString& journeyId,
                                            const QString& objectiveId, const QString& tierId,
                                            const TrackedIap& purchase) {
    SetEventValues(IAP_REVENUE, {{"store_item_id", storeItemId},
                                 {"journey_id", journeyId},
                                 {"objective_id", objectiveId},
                                 {"tier_id", tierId}});
    TrackIAP(storeItemId, purchase);
}

// Purchases bypass TrackEvent, so the base fields are added here. Callers set their own
// IAP_REVENUE values first. The amount goes under both pp and r, with pq fixed at 1.
void AnalyticsManager::TrackIAP(const QString& id, const TrackedIap& purchase) {
    const ValueMap revenue{
        {"ps", "norka_dev"},
        {"pk", purchase.IapCode},
        {"pn", id},
        {"pcc", purchase.IsoCurrencyCode},
        {"pq", "1"},
        {"pp", purchase.CurrencyAmount},
        {"r", purchase.CurrencyAmount},
    };
    SetEventValues(IAP_REVENUE, revenue);
    TrackBaseEventData(IAP_REVENUE);
    for (AnalyticsProvider* provider : Providers()) {
        provider->TrackIap(purchase.StoreSpecificId);
    }
}

// Reports the confirmed purchase as a "purchase" event and sets nothing under IAP_REVENUE, which
// is left to TrackIAP and its callers.
void AnalyticsManager::Iap(const QString& transactionId, const QString& storeSpecificId, int quantity,
                           const IapReport& report) {
    TellMarketing([&](SwrveManager& marketing) { marketing.Iap(report); });
    // Becomes the one entry of items below, where brackets around its text make a list of one.
    const ValueMap item{{"item_id", storeSpecificId},
                        {"currency", report.Currency},
                        {"quantity", quantity},
                        {"price", report.ProductPrice}};
    const ValueMap purchase{
        {"currency", report.Currency},
        {"transaction_id", transactionId},
        {"value", report.ProductPrice},
        {"affiliation", StoreAffiliation},
        {"items", "[" + Value(item).ToString() + "]"},
    };
    TrackRevenue("purchase", purchase);
}

void AnalyticsManager::Purchase(const QString& item, const QString& currency, qint64 cost) {
    TellMarketing([&](SwrveManager& marketing) { marketing.Purchase(item, currency, cost, 1); });
    TrackRevenue("spend_virtual_currency",
                 {{"virtual_currency_name", currency}, {"value", cost}, {"item_name", item}});
}

// Mirrors Purchase with the same currency and value parameters but no item, so spending and
// earning can be compared by currency.
void AnalyticsManager::CurrencyGiven(const QString& currency, qint64 amount) {
    TellMarketing([&](SwrveManager& marketing) { marketing.CurrencyGiven(currency, amount); });
    TrackRevenue("earn_virtual_currency", {{"virtual_currency_name", currency}, {"value", amount}});
}

// Does not ask AllowEvent and adds no base fields: the sink gets the name and parameters as given.
void AnalyticsManager::LogFirebaseEvent(const QString& name, const ValueMap& parameters) {
    try {
        FileAnalyticsSink(FileAnalyticsSink::Product).SendEvent(name, parameters);
    } catch (const std::exception& failure) {
        VELog::LogError(Format("{0} failed to log '{1}' Firebase event because of an error: '{2}'",
                               TypeName<AnalyticsManager>(), name, failure.what()));
    }
}

void AnalyticsManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        pausedTime = Clock::RealTime();
        TrackEvent("app_backgrounded");
        return;
    }
    // A pause at 120 and a return at 165 give a duration of 45. If no pause was recorded,
    // pausedTime is still 0 and the duration is 0, not the whole clock reading.
    ImmediateTrackEventMetadata("app_foregrounded",
                                {{"duration", pausedTime > 0 ? Clock::RealTime() - pausedTime : 0}});
}

void AnalyticsManager::OnApplicationQuit() {
    // Sends the clock's full reading; time spent in the background is not taken off here.
    ImmediateTrackEventMetadata("app_closed", {{"duration", Clock::RealTime()}});
}

} // namespace Vexlin
