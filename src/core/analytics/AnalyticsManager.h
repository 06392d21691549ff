#pragma once

#include "core/events/IEvent.h"
#include "core/events/VetoEvent.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/records/Value.h"
#include "platform/marketing/MarketingClient.h"

namespace Vexlin {

/// The pairs that go with an event: `{{"card_id", id}, {"is_owned_card", true}}`. Values are sent in their
/// text form.
using AnalyticsMetadata = ValueMap;

/// How an account signs in.
enum class AuthType { None, Norka, Facebook, Google, Apple };
/// Where a product was reached from.
enum class StoreType { Store, Dynamic, DPM, DPM_Details, Deeplink, Spotlight, Currency };

/// Published once, when the user has finished the first-time experience.
struct FTUECompletedEvent : IEvent {};

/// A platform purchase whose receipt has come back.
struct TrackedIap {
    QString IapCode;
    QString IsoCurrencyCode;
    /// The price as invariant decimal text.
    QString CurrencyAmount;
    QString StoreSpecificId;
};

/// The one way to report what the user does. Every event gets the same base fields and goes to every
/// provider; reporting never fails its caller. The component itself only reports the app's life cycle.
class AnalyticsManager : public MonoBehaviourSingleton<AnalyticsManager>, public IStartupSystemAsync {
    Q_OBJECT

public:
    struct AllowAnalyticVetoArg : VetoEventBaseArg {
        QString EventName;
    };

    static constexpr auto LOG_TAG = "analytics";
    static inline VetoEvent<AllowAnalyticVetoArg> AllowAnalyticsVeto;

    Task<bool> StartupAsync() override;
    /// Whether every provider's service is running.
    static bool Initialised();
    static bool AllowEvent(const QString& eventName);

    /// Fires the event with whatever parameters were set for it since it last fired.
    static void TrackEvent(const QString& eventName);
    /// Sets the pairs and fires. Keys of `existingMetadata` come first and win.
    static void ImmediateTrackEventMetadata(const QString& eventKey, const AnalyticsMetadata& pairs);
    static void ImmediateTrackEventMetadata(const QString& eventKey,
                                            const AnalyticsMetadata& existingMetadata,
                                            const AnalyticsMetadata& pairs);

    // These set parameters for the event's next firing, and do not fire it.
    static void TrackEventMetadata(const QString& eventKey, const AnalyticsMetadata& pairs);
    static void TrackEventMetadata(const QString& eventKey, AnalyticsMetadata existingMetadata,
                                   const AnalyticsMetadata& pairs);
    static void TrackSetEventValue(const QString& eventKey, const QString& valueKey, const Value& value,
                                   bool log = true);
    static void TrackBaseEventData(const QString& eventKey);

    // The app and the account.
    static void TrackAppOpen();
    static void TrackTabClicked(const QString& sceneName);
    static void TrackSignIn(bool success, const QString& source, const QString& error);
    static void TrackSignUp(bool success, AuthType authType, const QString& error);
    static void TrackRegistrationEvent(const QString& eventKey,
                                       const AnalyticsMetadata& existingMetadata = {});
    static void TrackFTUEEvent(const QString& eventKey) { TrackEvent(eventKey); }
    /// Also records that the first-time experience is over; only the first call counts.
    static void TrackFTUECompleted();
    static void TrackSettingsChangedEvent(const QString& settingName, const Value& settingValue);
    static void TrackToaster(const QString& key, const AnalyticsMetadata& toasterData);

    // Features.
    static void TrackClaimBulletinAward(const QString& bulletinId);
    static void TrackSearch(const QString& source, const QString& searchTerm, bool resultSelected,
                            const QString& sortBy);
    static void TrackArticleViewed(const QString& articleId);
    static void TrackCraftingEvent(const QString& eventKey, const QString& craftId,
                                   const AnalyticsMetadata& existingMetadata = {});
    static void TrackFreePackClaimed(const QString& packId, const AnalyticsMetadata& existingMetadata = {});
    static void TrackStoreEvent(const QString& eventKey, const QString& categoryId, const QString& productId,
                                StoreType storeType, const AnalyticsMetadata& existingMetadata = {},
                                const QString& storeId = {});
    static void TrackHomescreen_ArticleViewed(const QString& articleId,
                                              const AnalyticsMetadata& existingMetadata = {});
    static void TrackHomescreen_StoreProductViewed(int index, const QString& categoryId,
                                                   const QString& productId);
    static void TrackHomescreen_CampaignViewed(const QString& campaignId,
                                               const AnalyticsMetadata& existingMetadata = {});
    static void TrackTimedClaimable_Claim(const QString& claimableId);
    static void TrackMissions_Viewed(const QString& missionType);
    static void TrackSets_OnWave() { TrackEvent("sets.on_waves"); }
    static void TrackSets_OnVariants() { TrackEvent("sets.on_variants"); }
    static void TrackSets_OnCollectibles() { TrackEvent("sets.on_collectibles"); }

    // Platform purchases.
    static void TrackStoreIAP(const QString& categoryId, const QString& productId, const QString& storeItemId,
                              const TrackedIap& purchase);
    static void TrackProgressionIAP(const QString& progressionId, const TrackedIap& purchase);
    static void TrackCampaignItemIAP(const QString& storeItemId, const QString& journeyId,
                                     const QString& objectiveId, const QString& tierId,
                                     const TrackedIap& purchase);
    static void TrackIAP(const QString& id, const TrackedIap& purchase);
    /// The platform's store has confirmed a purchase.
    static void Iap(const QString& transactionId, const QString& storeSpecificId, int quantity,
                    const IapReport& report);

    // Coins and gems.
    static void Purchase(const QString& item, const QString& currency, qint64 cost);
    static void CurrencyGiven(const QString& currency, qint64 amount);

    static void LogFirebaseEvent(const QString& name, const ValueMap& parameters = {});

private:
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    double pausedTime = 0;
};

} // namespace Vexlin
