/*
 * Runs requests against a live sandbox to check who may act on a stored record and what may count
 * or pay only once. Two tables cover the first question: Endpoints pairs a request with a record
 * that belongs to somebody else, and NoOwner gives the reason why a route needs no such pair.
 * OwnershipTable holds both against the routes that the Api registers, and Ownership plays each
 * line of Endpoints, first as another user and then, where allowed, as the owner. PaidOnce follows
 * journeys, trades and contest lineups through several calls in a row, where the order of the
 * calls is what is being tested. Control requests set up records and cards, and the checks read
 * the result back through the sandbox.
 */
#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/frame/Api.h"
#include "tests/sandbox/ClientTest.h"

#include <set>

namespace Vexlin::Testing {
namespace {

// Records that the owner holds. "{owner}" is the owner's profile id.
constexpr auto UnreadMail =
    R"({"id":"probe-mail","app":"zezezuve","profile_id":"{owner}","status":"sent","mail_definition_id":"mail-welcome"})";
// A mail with another definition than the one above, for the line that claims: the owner's claim
// there has to succeed, so the mail must have something to claim.
constexpr auto GiftMail =
    R"({"id":"probe-gift","app":"zezezuve","profile_id":"{owner}","status":"sent","mail_definition_id":"mail-season-gift"})";
// Not opened yet, so the owner can still open it after the other user has tried.
constexpr auto UnopenedPack =
    R"({"id":"probe-pack","profile_id":"{owner}","owner_id":"{owner}","pack_id":"pack-premier","opened":false})";
// The adjacent raw strings here and below are joined by the compiler into one JSON text, so a
// comma between two fields has to stand inside one of the pieces.
constexpr auto FeedPost =
    R"({"id":"probe-post","app":"zezezuve","feed_definition_id":"feed-trading-zezezuve","profile_id":"{owner}",)"
    R"("comment":"Swapping doubles","parent_id":"","likers":[],"flaggers":[]})";
// The end lies far in the past and the state is claimable, so time is no ground to refuse the
// claim. Only the question of whose run it is remains.
constexpr auto FinishedFusion =
    R"({"id":"probe-fusion","profile_id":"{owner}","crafting_definition_id":"fusion-final-spark","state":"claimable","ends_at":"2000-01-01T00:00:00.000Z","redeemable":{"gems":20}})";
// The counterpart for skipping: a run that ends in 2099 is still going, so there is time left to
// pay for.
constexpr auto RunningFusion =
    R"({"id":"probe-running-fusion","profile_id":"{owner}","crafting_definition_id":"fusion-final-spark","state":"crafting","ends_at":"2099-01-01T00:00:00.000Z","redeemable":{"gems":20}})";
// The id is made of the owner's profile id and the craft. The claim request names only craft_id
// and no record, so the run it concerns has to follow from who is calling.
constexpr auto FinishedCraft =
    R"({"id":"{owner}/craft-first-light","profile_id":"{owner}","craft_id":"craft-first-light","state":"claimable","num_completed":0,"ends_at":"2000-01-01T00:00:00.000Z","redeemable":{"gems":10}})";
// Uses another craft than the finished run, since two runs of one craft by one owner would have
// the same id.
constexpr auto RunningCraft =
    R"({"id":"{owner}/craft-old-flame","profile_id":"{owner}","craft_id":"craft-old-flame","state":"crafting","num_completed":0,"ends_at":"2099-01-01T00:00:00.000Z","redeemable":{"coins":200}})";
constexpr auto TimelinePost =
    R"({"id":"probe-timeline","app":"zezezuve","profile_id":"{owner}","post_text":"My pulls","items":[],)"
    R"("likers":[],"flaggers":[]})";
// Holds card-1 only, so the added card-2 and the new name in the update line would both show as a
// change to the stored record.
constexpr auto CuratedCollection =
    R"({"id":"probe-curated","app":"zezezuve","profile_id":"{owner}","owner_profile_id":"{owner}","name":"Probe",)"
    R"("featured":"card-1","collectible_definition_ids":["card-1"],"likers":[]})";
constexpr auto SignupBonus =
    R"({"id":"probe-bonus","app":"zezezuve","profile_id":"{owner}","bonus_definition_id":"bonus-login-zezezuve"})";
// Has progress of 180 and nothing claimed. The line that claims season-current-level-1 expects the
// owner to succeed with it, so the value must stay high enough for that level.
constexpr auto SeasonInstance =
    R"({"id":"probe-season","app":"zezezuve","profile_id":"{owner}","progression_definition_id":"season-current",)"
    R"("accrued_value":180,"claimed":[],"bonus_claimed":[],"bonus_claimed_count":0,"bonus_purchased":false})";
// The same season further on, with 2100 accrued and the bonus track bought, for the line that
// claims a bonus reward. Its own id keeps it apart from the instance above.
constexpr auto BonusSeasonInstance =
    R"({"id":"probe-bonus-season","app":"zezezuve","profile_id":"{owner}","progression_definition_id":"season-current",)"
    R"("accrued_value":2100,"claimed":[],"bonus_claimed":[],"bonus_claimed_count":0,"bonus_purchased":true})";
// One pack opened of the one required, and still in progress: the mission is complete but its
// reward has not been taken, which is the state in which a claim can succeed.
constexpr auto DoneMission =
    R"({"id":"probe-mission","app":"zezezuve","profile_id":"{owner}","quest_definition_id":"daily-open-pack",)"
    R"("status":"in_progress","task_instances":[{"completed_count":1,)"
    R"("task_definition":{"tracked_type":"pack_open","required_count":1}}]})";

// Its prize is unclaimed and it expires in 2099, so neither a spent prize nor an expired instance
// can be the reason for a refusal.
constexpr auto ArcadeInstance =
    R"({"id":"probe-arcade","app":"zezezuve","profile_id":"{owner}","expires_at":"2099-01-01T00:00:00.000Z",)"
    R"("prizes":[{"claimed":false,"redeemable":{"coins":10}}],"arcade_definition":{"play_cost":[{"tickets":1}]}})";
// The id is the profile id itself, so a wallet is found by whose it is and the request needs no
// separate record id.
constexpr auto ArcadeWallet =
    R"({"id":"{owner}","profile_id":"{owner}","number":5,"max":5,"next_update_ts":"2099-01-01T00:00:00.000Z"})";

/// A contest entry of the owner, in a contest that is open or one that has ended.
QString ContestEntry(const QString& id, const QString& contestId) {
    // Only %1 and %2 are filled here. "{owner}" stays in the text until the test knows the profile
    // id and puts it in through Filled.
    return QString(R"({"id":"%1","app":"zezezuve","profile_id":"{owner}","contest_definition_id":"%2",)"
                   R"("current_lineup":{"lineup":{}},"swap_count":0,"claimed":false,"claim_history":{}})")
        .arg(id, contestId);
}

/// A journey of the live rally whose first objective is met, and a failed run of the repeatable one.
constexpr auto RallyJourney =
    R"({"id":"probe-journey","app":"zezezuve","profile_id":"{owner}",)"
    R"("journey_id":"campaign-zezezuve-rookie-rally/journey","campaign_id":"campaign-zezezuve-rookie-rally",)"
    R"("status":"in_progress","tier_instances":[{"id":"probe-tier",)"
    R"("tier_id":"campaign-zezezuve-rookie-rally/journey/tier-1","journey_instance_id":"probe-journey",)"
    R"("status":"in_progress","objective_instances":[{"id":"probe-objective",)"
    R"("objective_id":"campaign-zezezuve-rookie-rally/journey/tier-1/open","claimable":true,)"
    R"("requirement_instances":[]}]}]})";
// It has no tiers, since the restart line needs only a run that has failed.
constexpr auto FailedGrind =
    R"({"id":"probe-grind","app":"zezezuve","profile_id":"{owner}",)"
    R"("journey_id":"campaign-zezezuve-daily-grind/journey","campaign_id":"campaign-zezezuve-daily-grind",)"
    R"("status":"failed","tier_instances":[]})";

/// A trade that waits for its answer, or has had one: forty copies of a card that nobody here holds, for one.
QString Trade(const QString& id, const QString& from, const QString& to, const QString& state = "pending") {
    // The parties may be given as "{owner}" or "{me}", which are filled in later.
    // Trade("probe-unheld", "{owner}", "{me}") is addressed to the other user, who may answer it.
    // Accepting must still leave it as it is, because the owner does not hold the forty copies of
    // card-1 that it promises.
    return QString(R"({"id":"%1","app":"zezezuve","from_id":"%2","to_id":"%3","trade_state":"%4",)"
                   R"("trade_state_id":"probe-state","expires_at":"2099-01-01T00:00:00.000Z","comments":[],)"
                   R"("ratings":{},"from_definition_ids":{"card-1":40},"to_definition_ids":{"card-2":1}})")
        .arg(id, from, to, state);
}

/// An endpoint and the record of another user that it must leave alone. Another user sends `body`, in which
/// "{me}" is the sender, "{owner}" the owner and "{record}" the record's id (in `record`, "{me}" is that
/// other user): it is refused, or it succeeds without touching the record. The same request from the owner
/// then succeeds, unless `ownerMay` is false, which shows that the other user was refused for whose the
/// record is, and for nothing else.
struct Guarded {
    // The method comes first, then one space, then the address: the test splits the text at that
    // space, and the table check compares it whole with the names of the routes.
    const char* request;    ///< "POST mail://mail_instances/open"
    const char* body;       ///< JSON
    const char* collection; ///< Where the record lies.
    // A record such as {"id":"{owner}"} only tells which stored record to watch. It is not sent,
    // so the sandbox must already have it by the time its line runs.
    QString record;         ///< A record with its "id", stored first unless it has nothing else.
    // When false, the owner's request is not sent at all; nothing is asserted about how it would
    // end.
    bool ownerMay = true;
};

// One line for each endpoint that acts on something of somebody's: only its owner edits or deletes it, a
// trade moves only cards that its two parties hold, and a user acts only as themself.
const Guarded Endpoints[] = {
    {"POST mail://mail_instances/open", R"({"profile_id":"{me}","instance_id":"{record}"})", "mail_instances",
     UnreadMail},
    {"POST mail://mail_instances/open", R"({"profile_id":"{owner}","instance_id":"{record}"})",
     "mail_instances", UnreadMail},
    {"POST mail://mail_instances/claim", R"({"profile_id":"{me}","instance_id":"{record}"})",
     "mail_instances", GiftMail},
    {"POST mail://mail_instances/remove", R"({"profile_id":"{me}","instance_id":"{record}"})",
     "mail_instances", UnreadMail},
    {"POST packs://pack_instances/open", R"({"pack_instance_ids":["{record}"]})", "pack_instances",
     UnopenedPack},
    {"POST giveaways://bonus_instances/claim", R"({"bonus_instance_id":"{record}"})", "bonus_instances",
     SignupBonus},
    {"POST fusion://crafting/claim", R"({"crafting_instance_id":"{record}"})", "fusion_runs", FinishedFusion},
    {"POST fusion://crafting/skip",
     R"({"crafting_instance_id":"{record}","skip_cost":5,"crafting_definition_id":"fusion-final-spark"})",
     "fusion_runs", RunningFusion},
    {"POST crafting://v2/crafting_hub_instance/claim", R"({"craft_id":"craft-first-light"})", "crafting_runs",
     FinishedCraft},
    {"POST crafting://v2/crafting_hub_instance/skip", R"({"craft_id":"craft-old-flame","cost":{"gems":10}})",
     "crafting_runs", RunningCraft},
    {"POST trading://trades/cancel", R"({"filter_fields":{"id":"{record}"}})", "trades",
     Trade("probe-sent", "{owner}", "collector-elsewhere")},
    {"POST trading://trades/decline", R"({"filter_fields":{"id":"{record}"}})", "trades",
     Trade("probe-received", "collector-elsewhere", "{owner}")},
    {"POST trading://trades/comment", R"({"id":"{record}","comment":"Still keen?"})", "trades",
     Trade("probe-commented", "{owner}", "collector-elsewhere")},
    {"POST trading://trades/rate", R"({"filter_fields":{"id":"{record}"},"update_fields":{"rating":1}})",
     "trades", Trade("probe-answered", "collector-elsewhere", "{owner}", "accepted")},
    {"POST trading://trades/accept", R"({"filter_fields":{"id":"{record}","trade_state_id":"probe-state"}})",
     "trades", Trade("probe-unheld", "{owner}", "{me}"), false},
    {"POST contests://contest_instances/update_lineup", R"({"contest_instance_id":"{record}","lineup":{}})",
     "contest_instances", ContestEntry("probe-entry", "sunday-kickabout")},
    // The owner's empty lineup wins neither a prize nor a milestone, so only the other user is tried.
    {"POST contests://contest_instances/claim", R"({"id":"{record}"})", "contest_instances",
     ContestEntry("probe-final-entry", "autumn-open"), false},
    {"POST contests://contest_milestone_instances/claim",
     R"({"contest_instance_id":"{record}","contest_milestone_id":"autumn-open-milestone-1"})",
     "contest_instances", ContestEntry("probe-milestone-entry", "autumn-open"), false},
    {"POST progressions://progression_instances/current_instance",
     R"({"progression_instance_id":"{record}"})", "progression_instances", SeasonInstance},
    {"POST progressions://progression_instances/claim",
     R"({"progression_instance_id":"{record}","level_definition_id":"season-current-level-1"})",
     "progression_instances", SeasonInstance},
    {"POST progressions://progression_instances/claim_bonus_reward",
     R"({"progression_instance_id":"{record}"})", "progression_instances", BonusSeasonInstance},
    {"POST quests://quest_instances/claim", R"({"profile_id":"{me}","quest_instance_id":"{record}"})",
     "quest_instances", DoneMission},
    {"POST quests://quest_instances/claim", R"({"profile_id":"{owner}","quest_instance_id":"{record}"})",
     "quest_instances", DoneMission},
    {"POST arcade://arcade_instances/play", R"({"profile_id":"{me}","instance_id":"{record}"})",
     "arcade_instances", ArcadeInstance},
    {"POST arcade://arcade_instances/play", R"({"profile_id":"{owner}","instance_id":"{record}"})",
     "arcade_instances", ArcadeInstance},
    {"POST arcade://arcade_instances/find_available", R"({"profile_id":"{owner}"})", "arcade_instances",
     ArcadeInstance},
    {"POST arcade://tbr/get_wallet", R"({"profile_id":"{owner}"})", "arcade_wallets", ArcadeWallet},
    {"POST feed://feed_posts/delete", R"({"post_id":"{record}"})", "feed_posts", FeedPost},
    {"DELETE social://collector_timelines", R"({"filter_fields":{"id":"{record}"}})",
     "collector_timeline_posts", TimelinePost},
    {"POST campaigns://journeys/claim_tier",
     R"({"journey_id":"{record}","tier_instance_id":"probe-tier","objective_instance_id":"probe-objective"})",
     "journey_instances", RallyJourney},
    {"POST campaigns://journeys/unjoin",
     R"({"journey_id":"{record}","campaign_id":"campaign-zezezuve-rookie-rally"})", "journey_instances",
     RallyJourney},
    {"POST campaigns://journeys/restart",
     R"({"journey_id":"{record}","campaign_id":"campaign-zezezuve-daily-grind"})", "journey_instances",
     FailedGrind},
    // The owner has no coins for the offer.
    {"POST campaigns://journeys/tier_purchase",
     R"({"journey_id":"{record}","tier_instance_id":"probe-tier",)"
     R"("objective_id":"campaign-zezezuve-rookie-rally/journey/tier-1/open","platform":"android",)"
     R"("product_id":"product-campaign-coin-offer","store_item_id":"item-campaign-coin-offer"})",
     "journey_instances", RallyJourney, false},
    {"POST collections://curated_collections/update_curated_collection",
     R"({"filter_fields":{"id":"{record}"},"name":"Taken","addCollectibles":["card-2"]})",
     "curated_collections", CuratedCollection},
    {"POST collections://curated_collections/copy",
     R"({"source_curated_collection_id":"{record}","new_curated_collection_name":"Probe copy"})",
     "curated_collections", CuratedCollection},
    {"DELETE collections://curated_collections", R"({"filter_fields":{"id":"{record}"}})",
     "curated_collections", CuratedCollection},
    // Both the owner and the other user hold what the counter offers, and the partner what it asks for.
    {"POST trading://trades/update",
     R"({"filter_fields":{"id":"{record}","to_id":"democollector-zezezuve","from_definition_ids":{"card-40":1},)"
     R"("to_definition_ids":{"card-43":1}}})",
     "trades", Trade("probe-countered", "democollector-zezezuve", "{owner}")},
    // A user dresses, shows a status, follows and blocks as themself, whoever a body names.
    {"POST users://customization_instances/select",
     R"({"customization_type":"user_title1","customization_selection":null})", "customization_instances",
     R"({"id":"{owner}"})"},
    {"POST users://customization_instances/find_create", R"({"filter_fields":{"profile_id":"{owner}"}})",
     "customization_instances", R"({"id":"{owner}"})"},
    {"POST users://profiles/set_online_status", R"({"online_status_preference":"away_always"})", "profiles",
     R"({"id":"{owner}"})"},
    {"POST users://social/follow", R"({"target_id":"democollector-zezezuve","follow":false})", "follows",
     R"({"id":"{owner}/democollector-zezezuve","profile_id":"{owner}","target_id":"democollector-zezezuve"})"},
    {"POST users://social/ignore", R"({"target_id":"democollector-zezezuve","ignore":false})", "ignores",
     R"({"id":"{owner}/democollector-zezezuve","profile_id":"{owner}","target_id":"democollector-zezezuve"})"},
};

// Why an endpoint needs no line above.
constexpr auto Reads = "reads what any collector may see, or the caller's own";
// Lines with this reason have no record of another user to protect, so there is nothing whose
// state could be compared before and after.
constexpr auto Acts = "acts for the caller, on the caller's own records or on none stored before";
// These cannot go into the table above: a like that succeeds changes the record of somebody else,
// while that table demands that the record stays exactly as it was.
constexpr auto Marks =
    "adds the caller's own like, flag, mute or report to another's record, which is its purpose";
constexpr auto Session = "opens, renews or checks a session, before there is a caller";
// The tests here use some of them, such as "grant" for cards and "records" for storing and reading
// back.
constexpr auto Control = "a control of the tests, which the app never calls";

// The request has the same form as in Guarded, because both go into one set of names. The reason
// is there for whoever reads or extends the table.
struct Unowned {
    const char* request;
    const char* why;
};

const Unowned NoOwner[] = {
    {"POST ads://rewards/claim", Acts},
    {"GET arcade://arcade_instances/available_spins", Reads},
    {"GET articles://articles/count_unread", Reads},
    {"POST articles://articles/for_profile", Reads},
    {"POST articles://articles/like", Marks},
    {"GET articles://articles/mark_all_read", Acts},
    {"GET articles://articles/recent", Reads},
    {"POST articles://articles/unlike", Marks},
    {"POST articles://articles/view", Acts},
    {"POST articles://articles/widget_info", Reads},
    {"POST articles://claimable_widget_instances/claim", Reads},
    {"POST auth://auth/exists", Session},
    {"POST auth://auth/jwt", Session},
    {"GET auth://auth/quennel_app_jwt", Session},
    {"POST auth://auth/refresh_jwt", Session},
    {"POST auth://auth/register_guest", Session},
    {"POST auth://auth/register_user", Session},
    {"GET auth://auth/send_email_verification", Acts},
    {"POST auth://auth/signin", Session},
    {"POST auth://auth/validate_email", Session},
    {"POST auth://auth/validate_username", Session},
    {"GET campaigns://campaigns/activity", Reads},
    {"GET campaigns://campaigns/auto_join", Acts},
    {"GET campaigns://campaigns/my_campaigns", Reads},
    {"GET campaigns://campaigns/my_home", Reads},
    {"GET campaigns://campaigns/my_hub", Reads},
    {"POST campaigns://campaigns/overview", Reads},
    {"GET campaigns://guide/get_available_definitions", Reads},
    {"POST campaigns://guide/skip", Acts},
    {"POST campaigns://guide/start", Acts},
    {"POST campaigns://guide/step_completed", Acts},
    {"POST campaigns://journeys/current_tier", Reads},
    {"POST campaigns://journeys/join", Acts},
    {"POST campaigns://journeys/my_journey", Reads},
    {"GET collectibles://collectible_binder/context", Reads},
    {"POST collectibles://collectible_binder/favorite", Acts},
    {"POST collectibles://collectible_binder/find", Reads},
    {"POST collectibles://collectible_binder/flag", Acts},
    {"POST collectibles://collectible_binder/index", Reads},
    {"POST collectibles://collectible_binder/lock", Acts},
    {"GET collectibles://collectible_binder/recently_acquired", Reads},
    {"POST collectibles://collectible_binder/tradelist", Acts},
    {"POST collectibles://collectible_binder/wishlist", Acts},
    {"POST collectibles://layer_definitions/find", Reads},
    {"POST collections://curated_collections/find", Reads},
    {"POST collections://curated_collections/like", Marks},
    {"POST collections://curated_collections/likers", Reads},
    {"POST collections://curated_collections", Acts},
    {"POST collections://set_award/progress", Reads},
    {"POST collections://set_award_instance/claim", Acts},
    {"GET collections://set_award_instance/claimable_count", Reads},
    {"POST collections://set_award_instance/find", Reads},
    {"POST collections://set_award_instance/granted_awards", Reads},
    {"GET collections://sets/context", Reads},
    {"POST collections://sets/index", Reads},
    {"POST collections://upgrade_configs/upgrade_filters", Reads},
    {"POST collections://variants/index", Reads},
    {"POST collections://variants/overall", Reads},
    {"POST collections://variants/summary", Reads},
    {"GET config://consent/preference_center", Reads},
    {"GET config://push/messages", Reads},
    {"GET config://resources", Reads},
    {"GET contests://contest_definitions/activity", Reads},
    {"POST contests://contest_definitions/eligible", Reads},
    {"POST contests://contest_heat_index_tiers/find_active", Reads},
    {"GET contests://contest_instances/claimable_count", Reads},
    {"POST contests://contest_instances/find", Reads},
    {"POST contests://contest_instances/find_instances", Reads},
    {"POST contests://contest_instances/join", Acts},
    {"POST contests://games/find", Reads},
    {"POST contests://scoring_rubrics/find", Reads},
    {"POST contests://scoring_rubrics/find_one", Reads},
    {"POST control://arcade_prize", Control},
    {"POST control://campaign_activity", Control},
    {"POST control://clear_faults", Control},
    {"POST control://clock", Control},
    {"POST control://close_sockets", Control},
    {"POST control://contests", Control},
    {"POST control://expire_tokens", Control},
    {"POST control://fault", Control},
    {"POST control://force_update", Control},
    {"POST control://grant", Control},
    {"POST control://maintenance", Control},
    {"POST control://push", Control},
    {"POST control://push_message", Control},
    {"GET control://records", Control},
    {"POST control://records", Control},
    {"POST control://release", Control},
    {"POST control://remote_config", Control},
    {"GET control://requests", Control},
    {"GET control://status", Control},
    {"POST control://verify_email", Control},
    {"GET crafting://crafting_hub_instance/claimable_count", Reads},
    {"POST crafting://v2/crafting_hub_instance/find_my_hub", Reads},
    {"POST crafting://v2/crafting_hub_instance/start", Acts},
    {"GET discovery://maintenance_mode", Reads},
    {"GET discovery://on_app_focus", Reads},
    {"GET discovery://on_app_opened", Reads},
    {"GET dispensary://mystery_box_definitions/get_details", Reads},
    {"GET dispensary://mystery_box_instances/claim", Acts},
    {"GET dispensary://mystery_box_instances/info", Reads},
    {"POST dispensary://trophy_definitions/find", Reads},
    {"POST dispensary://trophy_instances/find", Reads},
    {"POST dispensary://trophy_instances/owned_count", Reads},
    {"POST feed://feed_definitions/find", Reads},
    {"POST feed://feed_posts/find_feed", Reads},
    {"POST feed://feed_posts/flag", Marks},
    {"POST feed://feed_posts/like", Marks},
    {"POST feed://feed_posts/post", Acts},
    {"POST feed://feed_posts/reply", Acts},
    {"POST feed://feed_posts/show_thread", Reads},
    {"POST feed://feed_posts/threads_for_profile", Reads},
    {"GET feed://feed_posts/unviewed_count_for_profile", Reads},
    {"POST fusion://crafting/burn", Acts},
    {"GET fusion://crafting/claimable_count", Reads},
    {"POST fusion://crafting/my_crafts", Reads},
    {"POST fusion://crafting/my_upgrade_sets", Reads},
    {"POST fusion://crafting/start", Acts},
    {"POST fusion://crafting/upgrade", Acts},
    {"POST fusion://crafting_currency_instances/my_set_tokens", Reads},
    {"GET gateway://auth/fan/personal_info", Acts},
    {"POST gateway://auth/fan/personal_info", Acts},
    {"POST gateway://auth/fan/update_email", Acts},
    {"POST gateway://cards/team", Reads},
    {"POST giveaways://giveaways/find_all", Reads},
    {"POST leaderboards://leaderboard_entries/get", Reads},
    {"POST leaderboards://leaderboard_entries/jump_to", Reads},
    {"POST legacy://fan/check_email", Session},
    {"POST legacy://fan/send_verify", Acts},
    {"POST legacy://profile/show", Reads},
    {"POST legacy://profile/update", Acts},
    {"GET mail://mail_instances/available_count", Reads},
    {"POST mail://mail_instances/find_available", Reads},
    {"POST minigames://timed_claimables/claim", Acts},
    {"POST minigames://timed_claimables/find_available", Reads},
    {"POST packs://pack_definitions/find", Reads},
    {"POST packs://pack_instances/find", Reads},
    {"GET packs://pack_instances/unopened_count", Reads},
    {"POST packs://packs/showcase_data", Reads},
    {"GET progressions://progression_instances/auto_join", Reads},
    {"GET progressions://progression_instances/claimable_count", Reads},
    {"POST progressions://progression_instances/get_profile", Reads},
    {"GET progressions://progression_instances/my_progression", Reads},
    {"POST progressions://progression_instances/my_progressions", Reads},
    {"GET progressions://progression_instances/my_summary", Reads},
    {"POST progressions://progression_instances/purchase", Acts},
    {"POST quests://quest_instances/claimable_count", Reads},
    {"POST quests://quest_instances/generate", Reads},
    {"POST quests://quest_instances/quests_for_profile", Reads},
    {"POST social://collector_timelines/find", Reads},
    {"POST social://collector_timelines/flag", Marks},
    {"POST social://collector_timelines/like", Marks},
    {"POST social://collector_timelines/likers", Reads},
    {"POST social://collector_timelines/mute", Marks},
    {"POST social://collector_timelines/muters", Reads},
    {"POST social://collector_timelines", Acts},
    {"POST statistics://game_stats/find", Reads},
    {"GET store://direct_purchase_showcase", Reads},
    {"POST store://dynamic_store/find", Reads},
    {"POST store://iaps/find", Reads},
    {"POST store://products/find_by_id", Reads},
    {"POST store://products/find_by_id_for_profile", Reads},
    {"POST store://purchase", Acts},
    {"POST store://showcase_products", Reads},
    {"POST store://store", Reads},
    {"POST trading://trade_partner", Reads},
    {"POST trading://trades/create", Acts},
    {"GET trading://trades/pending_count", Reads},
    {"POST trading://trades/trade_value", Reads},
    {"POST trading://trades", Reads},
    {"POST users://collection_score_percentiles/find_one", Reads},
    {"POST users://customization_definitions/find_available", Reads},
    {"POST users://customization_instances/find", Reads},
    {"GET users://notification_preferences/get_notification_settings", Reads},
    {"POST users://notification_preferences/register", Acts},
    {"POST users://notification_preferences/update_settings", Acts},
    {"POST users://profile_preferences/get_preferences", Reads},
    {"POST users://profile_preferences/set_preferences", Acts},
    {"GET users://profiles/active", Acts},
    {"POST users://profiles/associated_profiles", Reads},
    {"POST users://profiles/find", Reads},
    {"POST users://profiles/find_one", Reads},
    {"POST users://profiles/find_one_with_options", Reads},
    {"POST users://profiles/find_one_with_social", Reads},
    {"POST users://profiles/find_with_options", Reads},
    {"POST users://profiles/find_with_social", Reads},
    {"POST users://profiles/report", Marks},
    {"POST users://profiles/search_by_username", Reads},
    {"POST users://profiles/toggle_email", Acts},
    {"POST users://social/get_social", Reads},
    {"POST users://social/search", Reads},
};

// Compares names only and sends no request. It keeps the tables complete, so that a new route
// cannot go without a decision about ownership.
TEST(OwnershipTable, NamesEveryRouteOrWhyItNeedsNone) {
    std::set<QString> named;
    for (const Guarded& endpoint : Endpoints) {
        named.insert(endpoint.request);
    }
    for (const Unowned& endpoint : NoOwner) {
        // The set already holds the routes of Endpoints, so this reports a route that stands twice
        // in NoOwner and also one that stands in both tables.
        EXPECT_TRUE(named.insert(endpoint.request).second) << endpoint.request << " is named twice";
    }
    // Asks the Api in the test's own process, so no sandbox has to run for this check.
    const QStringList routes = Sandbox::Api::Instance().Routes();
    for (const QString& route : routes) {
        EXPECT_TRUE(named.contains(route)) << route.toStdString() << " has no line";
    }
    // The other direction: a line whose route was renamed or removed is reported instead of
    // staying behind unnoticed.
    for (const QString& route : named) {
        EXPECT_TRUE(routes.contains(route)) << route.toStdString() << " is no route";
    }
}

// Adds what a before-and-after comparison needs to the running sandbox: texts with the ids filled
// in, and a view of a stored record that does not depend on the endpoint being tested.
class Ownership : public ClientTest {
protected:
    // Takes the text by value because replace changes it in place. Just the exact markers are
    // replaced, so the braces of the JSON stay: {"id":"{owner}"} becomes {"id":"abc"} for an owner
    // abc. When the owner sends the request, me and owner are the same id.
    static QByteArray Filled(QString text, const QString& me, const QString& owner, const QString& record) {
        return text.replace("{me}", me).replace("{owner}", owner).replace("{record}", record).toUtf8();
    }

    /// The record as stored, in JSON.
    std::optional<std::string> Stored(const QString& collection, const QString& id) {
        // Reads the whole collection through the control endpoint, which shows the records whoever
        // they belong to. The endpoints for users may leave out a record or some of its fields.
        const boost::json::value records =
            controls.Get("control://records?collection=" + collection).At("/records");
        for (const boost::json::value& record : records.as_array()) {
            if (record.at("id") == boost::json::value(id.toStdString())) {
                // The whole record becomes text, so a change to any of its fields makes the
                // comparison fail, not just a change to the field that the request aims at.
                return boost::json::serialize(record);
            }
        }
        // A deleted record gives no value, which differs from the text taken before. Deletion is
        // thus caught by the same comparison as an edit.
        return std::nullopt;
    }

    // A client of its own that is never signed in here, so looking at the records does not involve
    // the session of either user. The sandbox is a member of the base class and is therefore built
    // before this one.
    SandboxClient controls = sandbox.NewClient();
};

// Plays the lines of Endpoints in order against one sandbox and the same two guests, so what one
// line leaves behind is still there for the next.
TEST_F(Ownership, NobodyActsOnAnotherUsersRecords) {
    // Both guests register before anything else, since the grants, the records and the requests
    // below are filled with their profile ids.
    SandboxClient owner = sandbox.NewClient();
    owner.RegisterGuest();
    client.RegisterGuest();
    // These cards serve the trades/update line, whose counter offers card-40 and asks for card-43.
    // Giving card-40 to the other user as well rules out that the refusal comes from a missing
    // card.
    for (const auto& [profileId, card] :
         {std::pair(owner.profileId, "card-40"), std::pair(client.profileId, "card-40"),
          std::pair(QString("democollector-zezezuve"), "card-43")}) {
        // A braced list of pairs that start with a string becomes a JSON object, so {{card, 1}} is
        // sent as {"card-40":1}.
        sandbox.Control(
            "grant", {{"bundle", {{"collectibles", {{card, 1}}}}}, {"profile_id", profileId.toStdString()}});
    }
    for (const Guarded& endpoint : Endpoints) {
        const QString request(endpoint.request);
        // The body is part of the trace because several lines share a request and differ only
        // there.
        SCOPED_TRACE(request.toStdString() + ' ' + endpoint.body);
        // The record marker is filled with nothing here: the record's own text sets its id, and
        // that id is read from it in the next step.
        boost::json::object record =
            Parsed(Filled(endpoint.record, client.profileId, owner.profileId, {}).toStdString());
        const QString id = QString::fromUtf8(record.at("id").as_string().c_str());
        // More than the id means a full record that has to be stored. It is sent again for each
        // line, also where lines share a record such as UnreadMail, because the owner may have
        // used it up in an earlier line.
        if (record.size() > 1) {
            sandbox.Control("records", {{"collection", endpoint.collection}, {"record", record}});
        }
        // Taken from the sandbox rather than from the text above, so anything that storing adds or
        // reorders is on both sides of the comparison.
        const std::optional<std::string> before = Stored(endpoint.collection, id);
        // Without a stored record the comparison below would hold for two missing values and prove
        // nothing. A failure here ends the test, so the lines after it are not run.
        ASSERT_TRUE(before);

        const QByteArray method = request.section(' ', 0, 0).toUtf8();
        const QString address = request.section(' ', 1);
        // The other user has to go first. Once the owner has claimed, opened or deleted the
        // record, a refusal could come from its state and no longer from whose it is.
        const SandboxAnswer intrusion =
            client.Send(method, address, Filled(endpoint.body, client.profileId, owner.profileId, id));
        // The status is not checked, because some requests rightly succeed without touching this
        // record, such as a follow that acts on the sender's own entry. What matters is that the
        // stored text is unchanged.
        EXPECT_EQ(Stored(endpoint.collection, id), before) << intrusion.body.toStdString();
        if (endpoint.ownerMay) {
            // The same line again with the owner's id for both "{me}" and "{owner}".
            const SandboxAnswer own =
                owner.Send(method, address, Filled(endpoint.body, owner.profileId, owner.profileId, id));
            // An answer of 200 shows that the request and the record were sound. A misspelt field
            // or a wrong id would otherwise pass as a proper refusal in the step before.
            EXPECT_EQ(own.status, 200) << own.body.toStdString();
        }
    }
}

} // namespace
} // namespace Vexlin::Testing

namespace Vexlin::Testing {
namespace {

/// What pays once: a journey that may not repeat, an objective met by what happened, a card in the lineup of
/// the one who holds it.
class PaidOnce : public ClientTest {
protected:
    /// A trade from the client to the partner of one card for another, which both are given first.
    QString ProposeTrade(SandboxClient& partner, const char* given, const char* asked) {
        // Each side is granted the card it has to give, so the trade cannot fail for lack of
        // cards. Each call adds a copy, which matters to a test that needs a holder to run out of
        // a card.
        sandbox.Control("grant", {{"bundle", {{"collectibles", {{given, 1}}}}},
                                  {"profile_id", client.profileId.toStdString()}});
        sandbox.Control("grant", {{"bundle", {{"collectibles", {{asked, 1}}}}},
                                  {"profile_id", partner.profileId.toStdString()}});
        const SandboxAnswer proposed =
            client.Post("trading://trades/create", {{"to_id", partner.profileId.toStdString()},
                                                    {"from_definition_ids", {{given, 1}}},
                                                    {"to_definition_ids", {{asked, 1}}}});
        // An EXPECT, since the fatal ASSERT macros can only be used in a function that returns
        // void. After a failure the test goes on with whatever id the answer has.
        EXPECT_EQ(proposed.status, 200) << proposed.body.toStdString();
        return proposed.TextAt("/data/id");
    }

    // Accepting needs the id of the trade's current state besides the id of the trade, so the
    // state is looked up as the partner just before it is sent back. The answer is returned
    // unchecked, and the caller decides which status it expects.
    SandboxAnswer Accept(SandboxClient& partner, const QString& tradeId) {
        const QString state =
            partner.Post("trading://trades", {{"filter_fields", {{"id", tradeId.toStdString()}}}})
                .TextAt("/data/trade_state_id");
        return partner.Post(
            "trading://trades/accept",
            {{"filter_fields", {{"id", tradeId.toStdString()}, {"trade_state_id", state.toStdString()}}}});
    }

    // Gives the progress of the first task of the client's mission with this definition id. The
    // result is -1 when there is no such mission, so a check for 0 also proves that the mission
    // exists.
    std::int64_t TaskCount(std::string_view mission) {
        const boost::json::value quests =
            client.Post("quests://quest_instances/quests_for_profile", {}).At("/data/quest_instances");
        for (const boost::json::value& quest : quests.as_array()) {
            if (quest.at("quest_definition_id").as_string() == mission) {
                return quest.at("task_instances").at(0).at("completed_count").as_int64();
            }
        }
        return -1;
    }

    /// An entry of the client's, with a lineup, in a contest of the edition.
    boost::json::object Entry(const char* id, const char* contestId, const boost::json::object& lineup) {
        // Stored through the control endpoint, so the entry can hold a lineup that the client
        // could not enter by itself, such as one with cards it does not own.
        sandbox.Control("records", {{"collection", "contest_instances"},
                                    {"record",
                                     {{"id", id},
                                      {"app", "zezezuve"},
                                      {"profile_id", client.profileId.toStdString()},
                                      {"contest_definition_id", contestId},
                                      {"current_lineup", {{"lineup", lineup}}},
                                      {"swap_count", 0},
                                      {"claimed", false},
                                      {"claim_history", boost::json::object()}}}});
        // Returns the entry as the client gets to see it, not as it was sent. The last check of
        // this file relies on that: it reads a "total" which is not among the fields stored here.
        return Stored(id);
    }

    boost::json::object Stored(const char* entryId) {
        // Asks as the client through the ordinary contest endpoint, unlike the helper of the same
        // name in Ownership, which reads the raw record. What the endpoint works out while
        // answering is therefore included.
        const boost::json::value entries =
            client.Post("contests://contest_instances/find", {}).At("/data/contest_instances");
        for (const boost::json::value& entry : entries.as_array()) {
            if (entry.at("id").as_string() == entryId) {
                return entry.as_object();
            }
        }
        // An empty object when the entry is not found; reading a field from it with at() then
        // throws and fails the test.
        return {};
    }
};

TEST_F(PaidOnce, AJourneyThatMayNotRepeatIsJoinedOnce) {
    client.SignIn("PackRipper");
    // The id of the journey is that of its campaign with "/journey" added: "rookie-rally" gives
    // campaign-zezezuve-rookie-rally and campaign-zezezuve-rookie-rally/journey.
    const auto journey = [](const char* campaign) {
        const std::string id = std::string("campaign-zezezuve-") + campaign;
        return boost::json::object{{"campaign_id", id}, {"journey_id", id + "/journey"}};
    };
    // Both campaigns go through the same join and leave, so the different answers afterwards can
    // only come from whether the journey may repeat.
    for (const char* campaign : {"rookie-rally", "daily-grind"}) {
        SCOPED_TRACE(campaign);
        const SandboxAnswer joined = client.Post("campaigns://journeys/join", journey(campaign));
        EXPECT_EQ(joined.status, 200) << joined.body.toStdString();
        EXPECT_EQ(client.Post("campaigns://journeys/unjoin", journey(campaign)).status, 200);
    }
    // The client has left this journey, so the refusal is not about being in it now: having joined
    // it once is enough.
    EXPECT_EQ(client.Post("campaigns://journeys/join", journey("rookie-rally")).status, 400);
    // Nor does the campaign join it by itself, were it one that joins its collectors.
    sandbox.Control("records", {{"collection", "campaign_definitions"},
                                {"record", {{"id", "campaign-zezezuve-rookie-rally"}, {"auto_join", true}}}});
    const SandboxAnswer autoJoined = client.Get("campaigns://campaigns/auto_join");
    EXPECT_EQ(autoJoined.status, 200);
    // Compared as JSON text, so the count has to be the integer 0; a null would read "null" and
    // fail.
    EXPECT_EQ(boost::json::serialize(autoJoined.At("/data/count")), "0") << autoJoined.body.toStdString();
    // The 404 confirms that no journey was started, whatever the count says.
    EXPECT_EQ(client.Post("campaigns://journeys/my_journey", journey("rookie-rally")).status, 404);
    // One that allows repeats is joined again.
    EXPECT_EQ(client.Post("campaigns://journeys/join", journey("daily-grind")).status, 200);
}

TEST_F(PaidOnce, ATradeCountsOnceItIsAcceptedAndIsRatedOnceAnswered) {
    client.RegisterGuest();
    SandboxClient partner = sandbox.NewClient();
    partner.RegisterGuest();
    // Must be 0 and not -1: if the mission were missing, the comparisons below would have nothing
    // to measure.
    ASSERT_EQ(TaskCount("weekly-trade"), 0);

    const QString cancelled = ProposeTrade(partner, "card-40", "card-43");
    EXPECT_EQ(
        client.Post("trading://trades/cancel", {{"filter_fields", {{"id", cancelled.toStdString()}}}}).status,
        200);
    // A trade that was proposed and then withdrawn leaves the mission where it was.
    EXPECT_EQ(TaskCount("weekly-trade"), 0);
    const boost::json::object rating{{"filter_fields", {{"id", cancelled.toStdString()}}},
                                     {"update_fields", {{"rating", 1}}}};
    // Nobody answered this trade, so there is nothing to rate, not even for the one who proposed
    // it.
    EXPECT_EQ(client.Post("trading://trades/rate", rating).status, 400);

    // The app asks the one who declines for a rating, as it asks the one who accepts; the proposer has none.
    const QString declined = ProposeTrade(partner, "card-42", "card-45");
    const boost::json::object declinedOne{{"filter_fields", {{"id", declined.toStdString()}}}};
    EXPECT_EQ(partner.Post("trading://trades/decline", declinedOne).status, 200);
    EXPECT_EQ(TaskCount("weekly-trade"), 0);
    // A copy of the decline request with the rating added, so both requests name the same trade.
    boost::json::object declinedRating = declinedOne;
    declinedRating["update_fields"] = {{"rating", 2}};
    // The proposer tries before the partner has rated, so this 400 cannot come from a rating that
    // is already there.
    EXPECT_EQ(client.Post("trading://trades/rate", declinedRating).status, 400);
    EXPECT_EQ(partner.Post("trading://trades/rate", declinedRating).status, 200);

    const QString accepted = ProposeTrade(partner, "card-41", "card-44");
    // Checked between the proposal and the answer, so that the step from 0 to 1 below belongs to
    // the acceptance alone.
    EXPECT_EQ(TaskCount("weekly-trade"), 0);
    EXPECT_EQ(Accept(partner, accepted).status, 200);
    EXPECT_EQ(TaskCount("weekly-trade"), 1);
    // Here the proposer may rate, unlike after the decline: an accepted trade has had its answer
    // for both sides.
    EXPECT_EQ(client
                  .Post("trading://trades/rate", {{"filter_fields", {{"id", accepted.toStdString()}}},
                                                  {"update_fields", {{"rating", 5}}}})
                  .status,
              200);
}

TEST_F(PaidOnce, ACardPlaysOnlyWhileItsHolderHoldsIt) {
    client.RegisterGuest();
    SandboxClient partner = sandbox.NewClient();
    partner.RegisterGuest();
    sandbox.Control("grant", {{"bundle", {{"collectibles", {{"card-40", 1}}}}},
                              {"profile_id", client.profileId.toStdString()}});
    // Starts with an empty lineup, so everything that appears in it later comes from the update
    // requests.
    Entry("probe-open-entry", "sunday-kickabout", {});

    // A lineup is kept as it was read: whole slots, and none of what else was sent.
    const SandboxAnswer saved = client.Send(
        "POST", "contests://contest_instances/update_lineup",
        R"({"contest_instance_id":"probe-open-entry","lineup":{"p":{"name":"Probe","position":"forward",)"
        R"("definition_ids":{"card-40":[1.0]},"notes":"x"}}})");
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();
    // The text pins three things at once: the number sent as 1.0 is kept as the integer 1, "notes"
    // is gone, and the remaining fields keep their order.
    EXPECT_EQ(boost::json::serialize(Stored("probe-open-entry").at("current_lineup")),
              R"({"lineup":{"p":{"name":"Probe","position":"forward","definition_ids":{"card-40":[1]}}}})");

    // The card goes with a trade, and leaves the lineup of the one who gave it.
    sandbox.Control("grant", {{"bundle", {{"collectibles", {{"card-43", 1}}}}},
                              {"profile_id", partner.profileId.toStdString()}});
    // Proposed by hand and not through ProposeTrade, which would first grant another card-40. The
    // client would then keep a copy after the trade, and the card would have no reason to leave
    // the lineup.
    const SandboxAnswer proposed =
        client.Post("trading://trades/create", {{"to_id", partner.profileId.toStdString()},
                                                {"from_definition_ids", {{"card-40", 1}}},
                                                {"to_definition_ids", {{"card-43", 1}}}});
    ASSERT_EQ(Accept(partner, proposed.TextAt("/data/id")).status, 200);
    // The whole slot "p" goes, not just the card inside it, since it held no other card.
    EXPECT_EQ(boost::json::serialize(Stored("probe-open-entry").at("current_lineup")), R"({"lineup":{}})");

    // So does one that is burnt for its set's tokens, as one that crafting or an upgrade uses up.
    const Sandbox::Catalogue catalogue = Sandbox::BuildCatalogue("zezezuve");
    // Points into the catalogue above, which therefore has to live as long as the pointer is used.
    const Sandbox::Card* burnable = nullptr;
    for (const Sandbox::Card& card : catalogue.cards) {
        // Takes the first card that has an upgrade and belongs to a player. The test on the
        // pointer keeps later matches from replacing it.
        if (!burnable && card.upgrade && !card.playerId.isEmpty()) {
            burnable = &card;
        }
    }
    ASSERT_TRUE(burnable);
    const std::string burnt = burnable->id.toStdString();
    // One copy is granted and one is burnt below, so the client is meant to have none left for the
    // lineup.
    sandbox.Control("grant", {{"bundle", {{"collectibles", {{burnt, 1}}}}},
                              {"profile_id", client.profileId.toStdString()}});
    // This slot has only its cards, without a name or a position, and is accepted all the same.
    // The array is spelled out so that the card's value is sent as the list [1] and not as a plain
    // number.
    const SandboxAnswer lined =
        client.Post("contests://contest_instances/update_lineup",
                    {{"contest_instance_id", "probe-open-entry"},
                     {"lineup", {{"p", {{"definition_ids", {{burnt, boost::json::array{1}}}}}}}}});
    ASSERT_EQ(lined.status, 200) << lined.body.toStdString();
    // The tokens belong to a set, so the request names the set of the burnt card as its
    // collection.
    const SandboxAnswer burned =
        client.Post("fusion://crafting/burn",
                    {{"collection_id", burnable->setId.toStdString()}, {"inputs", {{burnt, 1}}}});
    ASSERT_EQ(burned.status, 200) << burned.body.toStdString();
    EXPECT_EQ(boost::json::serialize(Stored("probe-open-entry").at("current_lineup")), R"({"lineup":{}})");

    // A live contest scores only the cards that the entrant holds: the demo collector's lineup earns
    // nothing for someone who holds none of its cards.
    SandboxClient demo = sandbox.NewClient();
    demo.SignIn();
    // Stays null until the entry is found, which the check after the loop then notices.
    boost::json::value demoEntry;
    const boost::json::value demoEntries =
        demo.Post("contests://contest_instances/find", {}).At("/data/contest_instances");
    for (const boost::json::value& entry : demoEntries.as_array()) {
        if (entry.at("contest_definition_id") == "weekend-league") {
            demoEntry = entry;
        }
    }
    ASSERT_TRUE(demoEntry.is_object());
    // The lineup must earn something for its real holder; otherwise a total of 0 for the client
    // would say nothing. to_number accepts the total whether it is stored as an integer or as a
    // fraction.
    ASSERT_GT(demoEntry.at("total").to_number<double>(), 0);
    // A newcomer holds one card, which may be among them: it goes first.
    sandbox.Control("grant", {{"bundle", {{"collectibles", {{"card-43", 5}}}}},
                              {"profile_id", partner.profileId.toStdString()}});
    // Offers the partner one copy of each card in the demo lineup, so the client is rid of a card
    // that it happens to hold. The five copies of card-43 granted above let the partner pay for
    // several such trades.
    for (const auto& [player, cards] : demoEntry.at("current_lineup").at("lineup").as_object()) {
        for (const auto& [cardId, filled] : cards.at("definition_ids").as_object()) {
            const SandboxAnswer given =
                client.Post("trading://trades/create", {{"to_id", partner.profileId.toStdString()},
                                                        {"from_definition_ids", {{cardId, 1}}},
                                                        {"to_definition_ids", {{"card-43", 1}}}});
            // Any other status is no failure: the client usually holds none of the card and cannot
            // offer it.
            if (given.status == 200) {
                EXPECT_EQ(Accept(partner, given.TextAt("/data/id")).status, 200);
            }
        }
    }
    // The same lineup in the same contest, now in an entry of the client's. The holder of the
    // cards is the difference that matters for the score.
    const boost::json::object copied =
        Entry("probe-live-entry", "weekend-league", demoEntry.at("current_lineup").at("lineup").as_object());
    // The full entry is printed on failure, so the lineup that still earned points can be seen.
    EXPECT_EQ(copied.at("total").to_number<double>(), 0) << boost::json::serialize(copied);
}

} // namespace
} // namespace Vexlin::Testing
