/*
 * Lists the systems that start-up brings up, each as a row of data: its step, the way to its
 * instance, how much its failure matters, its part of the loading bar and the step it waits for.
 * Building the list makes and starts no system, because a row holds only a plain function that
 * gives the instance once it is called with a host. The rows are grouped by step, but
 * StartupSequence decides when a step runs. Inside a step the order of the rows sets the order of
 * making, not the order in which the systems finish starting.
 */
#include "app/startup/StartupTable.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/collectibles/RubricManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/assets/AddressablesManager.h"
#include "core/assets/TextureManager.h"
#include "core/crashes/CrashlyticsManager.h"
#include "core/feedback/VibrationManager.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "core/marketing/SwrveManager.h"
#include "core/memory/MemoryManager.h"
#include "core/motion/GyroscopeManager.h"
#include "core/network/validation/ValidationManager.h"
#include "core/prefs/AppSettings.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/DiscoveryManager.h"
#include "core/startup/AsyncOperationManager.h"
#include "core/utility/SystemUtils.h"
#include "core/visuals/AdjustableVisualManager.h"
#include "features/activity/business/ActivityManager.h"
#include "features/ads/business/UnityAdService.h"
#include "features/announcements/business/AnnouncementManager.h"
#include "features/arcade/business/ArcadeManager.h"
#include "features/articles/business/ArticleManager.h"
#include "features/awards/business/AwardsManager.h"
#include "features/campaigns/business/CampaignManager.h"
#include "features/collectionscore/business/CollectionScorePercentileManager.h"
#include "features/crafting/business/CraftingManager.h"
#include "features/curated/business/CuratedCollectionsService.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/feed/business/FeedManager.h"
#include "features/ftue/business/FTUEManager.h"
#include "features/fusion/business/FusionManager.h"
#include "features/giveaways/business/GiveawaysManager.h"
#include "features/guide/business/GuideManager.h"
#include "features/heatindex/business/HeatIndexManager.h"
#include "features/mail/business/MailManager.h"
#include "features/missions/business/MissionManager.h"
#include "features/mysterybox/business/MysteryBoxManager.h"
#include "features/notifications/business/LocalNotificationManager.h"
#include "features/notifications/business/PushNotificationsManager.h"
#include "features/packs/business/PacksManager.h"
#include "features/privacy/business/PrivacyManager.h"
#include "features/profile/business/PersonalInfoManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/sharing/business/ShareToSocialMediaManager.h"
#include "features/store/business/IapManager.h"
#include "features/store/business/StoreManager.h"
#include "features/store/data/GamingServices.h"
#include "features/timedclaimables/business/TimedClaimableManager.h"
#include "features/trade/business/TradeManager.h"
#include "features/trophies/business/TrophyManager.h"
#include "ui/gates/ForceUpdateManager.h"
#include "ui/gates/MaintenanceModeManager.h"
#include "ui/layout/layered/LayeredSceneManager.h"
#include "ui/messaging/FirebaseMessagingManager.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/navigation/deeplinks/SingularDeeplinkManager.h"
#include "ui/navigation/device/SceneConfig.h"
#include "ui/splash/AddressablesDownloadManager.h"
#include "ui/toasters/WebSocketManager.h"

namespace Vexlin {

// Builds a new vector on each call, so a caller can change its rows without touching another
// caller's. The factory chosen for a row must fit the type: Created calls the type's own Create,
// NewComponent adds the type to a fresh object under the host, and InBootScene makes nothing and
// looks up the instance that the boot scene declares. A system that leaves the boot scene
// therefore needs another factory here. To add a system, include its header and put its row under
// the step where it belongs, after the rows that must be made before it.
std::vector<StartupRow> StartupTable() {
    using Step = StartupStep;
    // Critical, Major, Share and After each return a changed copy, so they chain in any order; a
    // row without them is SIGNIFICANT, has a share of 0 and waits for no step. The shares add up
    // to 30: 3 + 5 + 5 + 3 up to Maintenance, 5 for Authorization and 2 + 3 + 2 + 2 in Base, so a
    // changed share alters that total. After names a step, not a system: IapManager waits for the
    // end of GamingServices. Rows of one step start together, so a system that needs another one
    // started must sit in a later step and wait for it.
    return {
        // Behind the boot image.
        Created<SystemUtils>(Step::Foundation),
        InBootScene<SwrveManager>(Step::Configuration).Share(3),
        Created<AppSettings>(Step::Configuration),
        Created<ForceUpdateManager>(Step::Configuration),
        Created<ValidationManager>(Step::Validation),

        // Beside the steps that follow.
        Created<AddressablesDownloadManager>(Step::BundleDownload).Share(5),
        InBootScene<AddressablesManager>(Step::Bundles).Share(5).After(Step::BundleDownload),
        Created<MaintenanceModeManager>(Step::Maintenance).Critical().Share(3),

        // What needs no session.
        NewComponent<AnalyticsManager>(Step::Navigation),
        Created<AppTrackingTransparencyManager>(Step::Navigation),
        Created<AdjustableVisualManager>(Step::Navigation),
        NewComponent<NavigationManager>(Step::Navigation),
        Created<Store::GamingServices>(Step::GamingServices),
        NewComponent<DeepLinkManager>(Step::DeepLinks),
        NewComponent<SingularDeeplinkManager>(Step::Attribution),
        Created<MemoryManager>(Step::PreAuthorization),
        Created<MemoryCacheManager>(Step::PreAuthorization),
        Created<DiskCacheManager>(Step::PreAuthorization),
        Created<VexlinExceptionReporter>(Step::PreAuthorization),
        NewComponent<GyroscopeManager>(Step::PreAuthorization),
        NewComponent<BackButtonManager>(Step::PreAuthorization),
        NewComponent<SceneConfig>(Step::PreAuthorization),
        Created<AsyncOperationManager>(Step::PreAuthorization),
        Created<TextureManager>(Step::PreAuthorization),
        Created<VibrationManager>(Step::PreAuthorization),
        Created<LayeredSceneManager>(Step::PreAuthorization),
        Created<FTUE::FTUEManager>(Step::PreAuthorization),
        Created<CollectionScore::CollectionScorePercentileManager>(Step::PreAuthorization),
        Created<Giveaways::GiveawaysManager>(Step::PreAuthorization),
        Created<Announcements::AnnouncementManager>(Step::PreAuthorization),

        // The session. A first run waits here for the user to sign in.
        Created<AuthorizationManager>(Step::Authorization).Critical().Share(5),
        Created<Profile::ProfileManager>(Step::Profile).Critical().After(Step::Authorization),
        NewComponent<WebSocketManager>(Step::Socket),
        // Loads nothing: its screens ask for what they show.
        Created<Campaigns::CampaignManager>(Step::Progression),
        Created<Progression::ProgressionManager>(Step::Progression),

        // What the first screen needs.
        Created<DiscoveryManager>(Step::Base).Major().Share(2),
        Created<Collectibles::CollectibleManager>(Step::Base).Critical().Share(3),
        Created<Trophies::TrophyManager>(Step::Base),
        Created<Packs::PacksManager>(Step::Base),
        Created<Mail::MailManager>(Step::Base).Major(),
        Created<MysteryBox::MysteryBoxManager>(Step::Base).Share(2),
        Created<TimedClaimables::TimedClaimableManager>(Step::Base),
        Created<Awards::AwardsManager>(Step::Base),
        Created<Fusion::FusionManager>(Step::Base),
        Created<Customization::CustomizationManager>(Step::Base).Major(),
        Created<Profile::PersonalInfoManager>(Step::Base),
        NewComponent<Privacy::PrivacyManager>(Step::Base),
        NewComponent<Sharing::ShareToSocialMediaManager>(Step::Base),
        Created<CrashlyticsManager>(Step::Base),
        Created<Ads::UnityAdService>(Step::Base),
        Created<Store::IapManager>(Step::Base).After(Step::GamingServices),
        Created<Store::StoreManager>(Step::Base),
        Created<Crafting::CraftingManager>(Step::Base),
        // Knows whether the first-time guide is pending, which the notifications wait for.
        Created<Guide::GuideManager>(Step::Base).Share(2),
        Created<Trade::TradeManager>(Step::Base),
        Created<Feed::FeedManager>(Step::Base),
        Created<Feed::CollectorTimelineService>(Step::Base),
        Created<Articles::ArticleManager>(Step::Base),
        Created<Curated::CuratedCollectionsService>(Step::Base),

        // Once the guide lets notifications in.
        Created<Notifications::LocalNotificationManager>(Step::Notifications),
        Created<FirebaseMessagingManager>(Step::Notifications),
        Created<Notifications::PushNotificationsManager>(Step::PushNotifications),

        // What may still be starting when the first screen opens.
        Created<Rubric::RubricManager>(Step::Secondary),
        Created<HeatIndex::HeatIndexManager>(Step::Secondary),
        Created<Missions::MissionManager>(Step::Secondary),
        Created<Arcade::ArcadeManager>(Step::Secondary),

        // The badges' counts, which the first screen waits for.
        Created<Activity::ActivityManager>(Step::Activity),
    };
}

} // namespace Vexlin
