#include "tests/sandbox/ClientTest.h"

namespace Vexlin::Testing {
namespace {

// Records that the owner holds. "{owner}" is the owner's profile id.
constexpr auto UnreadMail =
    R"({"id":"probe-mail","app":"zezezuve","profile_id":"{owner}","status":"sent","mail_definition_id":"mail-welcome"})";
constexpr auto GiftMail =
    R"({"id":"probe-gift","app":"zezezuve","profile_id":"{owner}","status":"sent","mail_definition_id":"mail-season-gift"})";
constexpr auto UnopenedPack =
    R"({"id":"probe-pack","profile_id":"{owner}","owner_id":"{owner}","pack_id":"pack-premier","opened":false})";
constexpr auto FeedPost =
    R"({"id":"probe-post","app":"zezezuve","feed_definition_id":"feed-trading-zezezuve","profile_id":"{owner}",)"
    R"("comment":"Swapping doubles","parent_id":"","likers":[],"flaggers":[]})";
constexpr auto FinishedFusion =
    R"({"id":"probe-fusion","profile_id":"{owner}","crafting_definition_id":"fusion-final-spark","state":"claimable","ends_at":"2000-01-01T00:00:00.000Z","redeemable":{"gems":20}})";
constexpr auto RunningFusion =
    R"({"id":"probe-running-fusion","profile_id":"{owner}","crafting_definition_id":"fusion-final-spark","state":"crafting","ends_at":"2099-01-01T00:00:00.000Z","redeemable":{"gems":20}})";
constexpr auto FinishedCraft =
    R"({"id":"{owner}/craft-first-light","profile_id":"{owner}","craft_id":"craft-first-light","state":"claimable","num_completed":0,"ends_at":"2000-01-01T00:00:00.000Z","redeemable":{"gems":10}})";
constexpr auto RunningCraft =
    R"({"id":"{owner}/craft-old-flame","profile_id":"{owner}","craft_id":"craft-old-flame","state":"crafting","num_completed":0,"ends_at":"2099-01-01T00:00:00.000Z","redeemable":{"coins":200}})";
constexpr auto TimelinePost =
    R"({"id":"probe-timeline","app":"zezezuve","profile_id":"{owner}","post_text":"My pulls","items":[],)"
    R"("likers":[],"flaggers":[]})";
constexpr auto CuratedCollection =
    R"({"id":"probe-curated","app":"zezezuve","profile_id":"{owner}","owner_profile_id":"{owner}","name":"Probe",)"
    R"("featured":"card-1","collectible_definition_ids":["card-1"],"likers":[]})";
constexpr auto SignupBonus =
    R"({"id":"probe-bonus","app":"zezezuve","profile_id":"{owner}","bonus_definition_id":"bonus-login-zezezuve"})";
constexpr auto SeasonInstance =
    R"({"id":"probe-season","app":"zezezuve","profile_id":"{owner}","progression_definition_id":"season-current",)"
    R"("accrued_value":180,"claimed":[],"bonus_claimed":[],"bonus_claimed_count":0,"bonus_purchased":false})";
constexpr auto BonusSeasonInstance =
    R"({"id":"probe-bonus-season","app":"zezezuve","profile_id":"{owner}","progression_definition_id":"season-current",)"
    R"("accrued_value":2100,"claimed":[],"bonus_claimed":[],"bonus_claimed_count":0,"bonus_purchased":true})";
constexpr auto DoneMission =
    R"({"id":"probe-mission","app":"zezezuve","profile_id":"{owner}","quest_definition_id":"daily-open-pack",)"
    R"("status":"in_progress","task_instances":[{"completed_count":1,)"
    R"("task_definition":{"tracked_type":"pack_open","required_count":1}}]})";

constexpr auto ArcadeInstance =
    R"({"id":"probe-arcade","app":"zezezuve","profile_id":"{owner}","expires_at":"2099-01-01T00:00:00.000Z",)"
    R"("prizes":[{"claimed":false,"redeemable":{"coins":10}}],"arcade_definition":{"play_cost":[{"tickets":1}]}})";
constexpr auto ArcadeWallet =
    R"({"id":"{owner}","profile_id":"{owner}","number":5,"max":5,"next_update_ts":"2099-01-01T00:00:00.000Z"})";

/// A contest entry of the owner, in a contest that is open or one that has ended.
QString ContestEntry(const QString& id, const QString& contestId) {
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
constexpr auto FailedGrind =
    R"({"id":"probe-grind","app":"zezezuve","profile_id":"{owner}",)"
    R"("journey_id":"campaign-zezezuve-daily-grind/journey","campaign_id":"campaign-zezezuve-daily-grind",)"
    R"("status":"failed","tier_instances":[]})";

/// A trade that waits for its answer, or has had one: forty copies of a card that nobody here holds, for one.
QString Trade(const QString& id, const QString& from, const QString& to, const QString& state = "pending") {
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
    const char* request;    ///< "POST mail://mail_instances/open"
    const char* body;       ///< JSON
    const char* collection; ///< Where the record lies.
    QString record;         ///< A record with its "id", stored first unless it has nothing else.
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

class Ownership : public ClientTest {
protected:
    static QByteArray Filled(QString text, const QString& me, const QString& owner, const QString& record) {
        return text.replace("{me}", me).replace("{owner}", owner).replace("{record}", record).toUtf8();
    }

    /// The record as stored, in JSON.
    std::optional<std::string> Stored(const QString& collection, const QString& id) {
        const boost::json::value records =
            controls.Get("control://records?collection=" + collection).At("/records");
        for (const boost::json::value& record : records.as_array()) {
            if (record.at("id") == boost::json::value(id.toStdString())) {
                return boost::json::serialize(record);
            }
        }
        return std::nullopt;
    }

    SandboxClient controls = sandbox.NewClient();
};

TEST_F(Ownership, NobodyActsOnAnotherUsersRecords) {
    SandboxClient owner = sandbox.NewClient();
    owner.RegisterGuest();
    client.RegisterGuest();
    for (const auto& [profileId, card] :
         {std::pair(owner.profileId, "card-40"), std::pair(client.profileId, "card-40"),
          std::pair(QString("democollector-zezezuve"), "card-43")}) {
        sandbox.Control(
            "grant", {{"bundle", {{"collectibles", {{card, 1}}}}}, {"profile_id", profileId.toStdString()}});
    }
    for (const Guarded& endpoint : Endpoints) {
        const QString request(endpoint.request);
        SCOPED_TRACE(request.toStdString() + ' ' + endpoint.body);
        boost::json::object record =
            Parsed(Filled(endpoint.record, client.profileId, owner.profileId, {}).toStdString());
        const QString id = QString::fromUtf8(record.at("id").as_string().c_str());
        if (record.size() > 1) {
            sandbox.Control("records", {{"collection", endpoint.collection}, {"record", record}});
        }
        const std::optional<std::string> before = Stored(endpoint.collection, id);
        ASSERT_TRUE(before);

        const QByteArray method = request.section(' ', 0, 0).toUtf8();
        const QString address = request.section(' ', 1);
        const SandboxAnswer intrusion =
            client.Send(method, address, Filled(endpoint.body, client.profileId, owner.profileId, id));
        EXPECT_EQ(Stored(endpoint.collection, id), before) << intrusion.body.toStdString();
        if (endpoint.ownerMay) {
            const SandboxAnswer own =
                owner.Send(method, address, Filled(endpoint.body, owner.profileId, owner.profileId, id));
            EXPECT_EQ(own.status, 200) << own.body.toStdString();
        }
    }
}

} // namespace
} // namespace Vexlin::Testing
