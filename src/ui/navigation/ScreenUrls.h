#pragma once

namespace Vexlin {

/// Where each screen is: its scene, without the edition's prefix, and the path of its object in that scene.
struct ScreenUrls {
    static constexpr auto LayoutMiddleMain = "MiddleLayoutContainer/Canvas/MiddleContainer";
    static constexpr auto UserCollection = "UserCollection/Canvas/Scripts";
    static constexpr auto UpgradeablesCollection = "UpgradeablesCollection/Canvas/Scripts";
    static constexpr auto SetCollection = "SetCollection/Canvas/Scripts";
    static constexpr auto SetDetail = "SetDetail/Canvas/Scripts";
    static constexpr auto SetAwardProgress = "SetAwardProgress/Canvas/Scripts";
    static constexpr auto CollectibleDetailMain = "CollectibleDetail/Canvas/Scripts";
    static constexpr auto PrizeWheelMain = "PrizeWheel/PrizeWheelCanvas"; // not a term
    static constexpr auto StoreMain = "Store/Canvas/Controller";
    static constexpr auto DynamicStoreMain = "Store/Canvas/Controller";
    static constexpr auto CurrencyStoreMain = "CurrencyStore/CurrencyStoreCanvas/Controller";
    static constexpr auto ProductDetailMain = "ProductDetail/Canvas/Controller";
    static constexpr auto FTUEMain = "FTUE/FTUECanvas/Scripts";
    static constexpr auto HomeMain = "HomeMenu/HomeCanvas";     // not a term
    static constexpr auto Settings = "Settings/SettingsCanvas"; // not a term
    static constexpr auto Articles = "Articles/Canvas/Scripts";
    static constexpr auto ArticleDetail = "ArticleDetail/Canvas/Scripts";
    static constexpr auto FeedMain = "Feed/FeedCanvas";               // not a term
    static constexpr auto TradeMain = "Trade/Canvas";                 // not a term
    static constexpr auto TradesMenu = "TradesMenu/TradesMenuCanvas"; // not a term
    static constexpr auto TradeWishlistMain = "TradeWishList/Canvas/Scripts";
    static constexpr auto TradeDetail = "TradeDetail/Canvas/Scripts";
    static constexpr auto BlindTrade = "BlindTrade/Canvas/Scripts";
    static constexpr auto TradeInitiationMain = "TradeInitiation/Canvas/Scripts";
    static constexpr auto CraftingMain = "Crafting/Canvas/Scripts";
    static constexpr auto MissionsMain = "Missions/Canvas/Scripts";
    static constexpr auto AchievementsMain = "Achievements/Canvas/Scripts";
    static constexpr auto AchievementDetailMain = "AchievementDetail/Canvas/Scripts";
    static constexpr auto TrophiesMain = "Trophies/TrophiesCanvas/Art/TrophyCollection";
    static constexpr auto TrophyDetail = "TrophyDetail/Canvas/Scripts";
    static constexpr auto NotificationsMain = "Mail/MailCanvas";               // not a term
    static constexpr auto LoginMain = "Login/Canvas";                          // not a term
    static constexpr auto ProfileHeader = "ProfileHeader/ProfileHeaderCanvas"; // not a term
    static constexpr auto ProfileDetail = "ProfileDetail/ProfileDetailCanvas/Scripts";
    static constexpr auto ProfileFollow = "ProfileFollowing/ProfileFollowCanvas/Scripts";
    static constexpr auto ProfileCustomization = "ProfileCustomization/Canvas/Scripts";
    static constexpr auto UpcomingContests = "UpcomingContests/JoinCanvas";                  // not a term
    static constexpr auto JoinedContests = "JoinedContests/JoinedCanvas";                    // not a term
    static constexpr auto CompletedContests = "CompletedContests/CompletedCanvas";           // not a term
    static constexpr auto ContestDetails = "ContestDetails/DetailsCanvas";                   // not a term
    static constexpr auto ContestsHeatIndex = "ContestsHeatIndex/HeatCanvas";                // not a term
    static constexpr auto ContestLineup = "ContestLineup/LineupCanvas";                      // not a term
    static constexpr auto ContestScoring = "ContestScoring/ScoringCanvas";                   // not a term
    static constexpr auto ContestStandings = "ContestStandings/StandingsCanvas";             // not a term
    static constexpr auto ContestLineupEditor = "ContestLineupEditor/LineupEditorCanvas";    // not a term
    static constexpr auto ContestEligibleCards = "ContestEligibleCards/EligibleCardsCanvas"; // not a term
    static constexpr auto ContestPrizes = "ContestPrizes/PrizesCanvas";                      // not a term
    static constexpr auto ContestSchedule = "ContestSchedule/ScheduleCanvas";                // not a term
    static constexpr auto ContestEventsScoring = "ContestEventsScoring/EventsScoringCanvas"; // not a term
    static constexpr auto ThreadsInbox = "ThreadsInbox/Canvas";                              // not a term
    static constexpr auto Threads = "Threads/Canvas/Scripts";
    static constexpr auto CampaignHub = "CampaignHub/CampaignHubCanvas"; // not a term
    static constexpr auto CampaignJoin = "CampaignJoin/CampaignJoinCanvas/Scripts";
    static constexpr auto CampaignJourney = "CampaignJourney/CampaignJourneyCanvas/Scripts";
    static constexpr auto CampaignFeed = "CampaignFeed/CampaignFeedCanvas/Scripts";
    static constexpr auto BundleLauncher = "BundleLauncher/Canvas/Scripts";
    static constexpr auto CollectiblesSelection = "CollectiblesSelection/SelectionCanvas";       // not a term
    static constexpr auto CuratedCollections = "CuratedCollections/CollectionsCanvas";           // not a term
    static constexpr auto CuratedCollection = "CuratedCollection/CollectionCanvas";              // not a term
    static constexpr auto CollectorTimelinePosts = "CollectorTimelinePosts/TimelinePostsCanvas"; // not a term
    static constexpr auto CollectorTimelinePostsMenu =
        "CollectorTimelinePostsMenu/TimelinePostsMenuCanvas"; // not a term
    static constexpr auto CollectorTimelinePostCreation =
        "CollectorTimelinePostCreation/TimelinePostCreationCanvas"; // not a term
    static constexpr auto ProgressionMain = "Progression/Canvas/Scripts";
    static constexpr auto ProgressionLevelDetails = "ProgressionLevelDetails/Canvas/Scripts";
    static constexpr auto FusionHub = "FusionHub/Canvas/Scripts";
    static constexpr auto FusionDetail = "FusionDetail/Canvas/Scripts";
    static constexpr auto FusionConfirm = "FusionConfirm/Canvas/Scripts";
    static constexpr auto BottomSheetFactory = "BottomSheetFactory/Canvas/Scripts";
};

} // namespace Vexlin
