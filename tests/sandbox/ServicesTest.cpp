/*
 * Checks what the sandbox's services answer to a signed-in collector: grants, packs, the card
 * binder, contests, missions, profiles, social lists, trophies and the older endpoint families.
 * Tests either register a guest, whose holdings start small and are built up with sandbox.Grant,
 * or call SignIn for the demo collector, whose seeded data has known counts. The edition follows
 * client.app, so a test that changes it signs in again before asking. Newer services wrap their
 * results in "/data", while the older ones at the end of the file answer without it. Binder and
 * Found shorten the many binder requests.
 */
#include "tests/sandbox/ClientTest.h"

#include <set>

namespace Vexlin::Testing {
namespace {

class Services : public ClientTest {
protected:
    SandboxAnswer Binder(const QString& name, std::string_view body) {
        return client.Post("collectibles://collectible_binder/" + name, Parsed(body));
    }

    // Joins the ids found in the order of the answer, such as "card-2 card-9", so one string
    // comparison checks both the choice of cards and their sorting. No matches give an empty
    // string.
    std::string Found(std::string_view body) {
        const boost::json::value cards = Binder("find", body).At("/data/collectible_definitions");
        std::string ids;
        for (const boost::json::value& card : cards.as_array()) {
            ids += (ids.empty() ? "" : " ") + std::string(card.at("id").as_string());
        }
        return ids;
    }
};

TEST_F(Services, AGrantGivesEverythingOrNothing) {
    client.RegisterGuest();
    // Takes a real trophy id from the sandbox's own records, as the bundle needs one that exists
    // beside one that does not.
    const boost::json::value trophy =
        client.Get("control://records?collection=trophy_definitions").At("/records/0/id");
    boost::json::object bundle =
        Parsed(R"({"coins":10,"xp":5,"collectibles":{"card-3":2},"packs":{"pack-premier":3},
        "set_tokens":{"ascension":4},"customization_unlocks":{"user_title1":["t"]},"profile_tags_added":["new"]})");
    bundle["trophies"] = boost::json::array{trophy, "no such trophy"};
    // One unknown trophy has to undo the whole bundle, including the coins and cards listed before
    // it.
    EXPECT_ANY_THROW(sandbox.Grant(bundle));

    bundle["trophies"].as_array().pop_back();
    const SandboxAnswer redemption = sandbox.Grant(bundle);
    EXPECT_EQ(redemption.At("/coins"), 10);
    // 5000 to start with plus 10. Had the failed attempt kept its coins, this would read 5020.
    EXPECT_EQ(redemption.At("/user_profile/coins"), 5010);
    EXPECT_EQ(redemption.At("/user_profile/tags/0"), "new");
    // Two copies of card-3 were granted as two instances, and the second one reports the total
    // owned.
    EXPECT_EQ(redemption.At("/collectible_instances/1/collectible_definition/owned_count"), 2);
    EXPECT_EQ(redemption.At("/pack_instance_ids").as_object().size(), 3u);
    EXPECT_EQ(redemption.At("/trophy_instances/0/trophy_definition/id"), trophy);
    EXPECT_EQ(redemption.At("/set_tokens/currency_bank"), 4);
    EXPECT_EQ(redemption.At("/customization_instance/user_title1_unlocked/0"), "t");
    // The same bundle again yields no trophy instance, because a trophy already held is not given
    // twice.
    EXPECT_TRUE(sandbox.Grant(bundle).At("/trophy_instances").as_array().empty());
}

// Each edition's packs are its own catalogue's, under the same ids, and none of another edition's shows.
TEST_F(Services, PacksAndCardsAreTheCallersEditions) {
    const auto names = [&] {
        // Signs in on each call, since the session has to belong to the edition that client.app
        // names at that moment.
        client.SignIn();
        std::set<std::string> found;
        const boost::json::value packs =
            client.Post("packs://pack_definitions/find", {}).At("/data/pack_definitions");
        for (const boost::json::value& pack : packs.as_array()) {
            found.insert(std::string(pack.at("english_name").as_string()));
        }
        const boost::json::value card = client
                                            .Post("collectibles://collectible_binder/find",
                                                  Parsed(R"({"filter_fields":{"id":["card-8"]}})"))
                                            .At("/data/collectible_definitions/0/set_meta/set_name");
        // The prefix keeps the card's set name apart from a pack of the same name, which the set
        // would otherwise merge into one entry.
        found.insert("card: " + std::string(card.as_string()));
        return found;
    };
    const std::set<std::string> first = names();
    client.app = "halcyra";
    const std::set<std::string> other = names();
    // Equal sizes show that both editions offer as many packs, while the names checked below show
    // that they are not the same ones.
    EXPECT_EQ(first.size(), other.size());
    EXPECT_TRUE(first.contains("Premier") && first.contains("card: Premier"));
    EXPECT_TRUE(other.contains("Hardwood") && other.contains("card: Hardwood"));
    EXPECT_FALSE(other.contains("Premier") || first.contains("Hardwood"));
}

// Contests and the heat index are the same in every sport's edition, but each speaks of its own sport, and
// every player the heat index ranks has a name of their own.
TEST_F(Services, ContestsAndTheHeatIndexSpeakTheEditionsSport) {
    // Signs in to the given edition and returns all its contest texts as one string, with the full
    // names of the ranked players. The client stays in that edition afterwards.
    const auto read = [&](const QString& app) {
        client.app = app;
        client.SignIn();
        std::string words;
        const boost::json::value contests =
            client.Post("contests://contest_definitions/eligible", {}).At("/data/contest_definitions");
        for (const boost::json::value& contest : contests.as_array()) {
            // Name and description are joined on one line, so a single search can check that the
            // right description stands beside the right name.
            words += std::string(contest.at("display_name").as_string()) + ": " +
                     std::string(contest.at("description").as_string()) + "\n";
        }
        // A multiset rather than a set, so that a name ranked twice stays visible to the count
        // check below.
        std::multiset<std::string> names;
        const boost::json::value heat = client
                                            .Post("leaderboards://leaderboard_entries/get",
                                                  Parsed(R"({"filter_fields":{"type":"contest_player"}})"))
                                            .At("/data/leaderboard/entries");
        for (const boost::json::value& entry : heat.as_array()) {
            names.insert(std::string(entry.at("meta").at("contest_player").at("full_name").as_string()));
        }
        return std::pair(words, names);
    };
    const auto [football, footballNames] = read("zezezuve");
    EXPECT_NE(football.find("Quick Kick: Your lineup locks once the first whistle blows."),
              std::string::npos);
    EXPECT_TRUE(footballNames.contains("Jonah Brannock"));
    for (const QString app : {"tavion", "halcyra", "zarora"}) {
        const auto [words, names] = read(app);
        // Here football is one forbidden word at a time and hides the outer variable, which holds
        // the football edition's contest texts.
        for (const char* football : {"Kick", "whistle", "Goal"}) {
            EXPECT_EQ(words.find(football), std::string::npos) << qPrintable(app) << " says " << football;
        }
        EXPECT_EQ(names.size(), footballNames.size()) << qPrintable(app);
        EXPECT_FALSE(names.contains("Jonah Brannock")) << qPrintable(app);
        for (const std::string& name : names) {
            EXPECT_EQ(names.count(name), 1u) << qPrintable(app) << ": " << name;
        }
    }
    EXPECT_NE(read("tavion").first.find("Quick Lap: Your lineup locks once the lights go out."),
              std::string::npos);
    // Still asked as the edition read last, tavion. The id filter is a bare string here, where
    // other requests pass an array.
    EXPECT_EQ(
        client.Post("contests://scoring_rubrics/find", Parsed(R"({"filter_fields":{"id":"rubric-strict"}})"))
            .At("/data/scoring_rubrics/0/name"),
        "Wins only");
}

// The activity count is worked out apart from the entries' descriptions, for speed: the two agree as the
// demo collector's contests run, finish and leave prizes and milestones to claim.
TEST_F(Services, TheContestActivityCountsTheEntriesThatHaveSomethingToClaim) {
    for (const double days : {0.0, 0.5, 2.0, 6.0, 20.0}) {
        // The steps add up, as each moves the clock on from where it stands: 0, 0.5, 2.5, 8.5 and
        // 28.5 days after the start.
        sandbox.AdvanceClock(days * 24 * 3600);
        // The session does not outlast days.
        client.SignIn();
        int claimable = 0;
        const boost::json::value entries =
            client.Post("contests://contest_instances/find", {}).At("/data/contest_instances");
        for (const boost::json::value& entry : entries.as_array()) {
            const bool prize = entry.at("claimable").as_bool();
            const bool milestone =
                entry.at("contest_milestone_instance").at("claimable_count").to_number<int>() > 0;
            // An entry with both a prize and a milestone to claim counts once, because the
            // activity count is of entries and not of rewards.
            claimable += prize || milestone ? 1 : 0;
        }
        EXPECT_EQ(client.Get("contests://contest_definitions/activity").At("/data/claimable_count"),
                  claimable)
            << days << " days on";
    }
}

TEST_F(Services, MissionsCountWhatTheCollectorDoes) {
    client.RegisterGuest();
    // Reads the progress of the first task of the named mission. A mission that is not listed
    // gives -1, so a count of 0 also proves that it is there.
    const auto taskCount = [&](std::string_view mission) {
        const boost::json::value quests =
            client.Post("quests://quest_instances/quests_for_profile", {}).At("/data/quest_instances");
        for (const boost::json::value& quest : quests.as_array()) {
            if (quest.at("quest_definition_id").as_string() == mission) {
                return quest.at("task_instances").at(0).at("completed_count").as_int64();
            }
        }
        return std::int64_t{-1};
    };
    ASSERT_EQ(taskCount("daily-open-pack"), 0);
    // The grant answers with an object keyed by the new pack instances' ids. The keys are copied
    // into an array below so that the packs can be opened one at a time by position.
    const boost::json::object packs =
        sandbox.Grant(Parsed(R"({"packs":{"pack-premier":2}})")).At("/pack_instance_ids").as_object();
    boost::json::array ids;
    for (const auto& [id, pack] : packs) {
        ids.push_back(boost::json::string(id));
    }
    // Opens just one pack, so the count must go from 0 to 1 and the second pack is left to test a
    // task that is already done.
    client.Post("packs://pack_instances/open", {{"pack_instance_ids", boost::json::array{ids.at(0)}}});
    EXPECT_EQ(taskCount("daily-open-pack"), 1);
    // A done task stays at its count; other kinds leave it.
    client.Post("packs://pack_instances/open", {{"pack_instance_ids", boost::json::array{ids.at(1)}}});
    EXPECT_EQ(taskCount("daily-open-pack"), 1);
    EXPECT_EQ(taskCount("weekly-trade"), 0);
}

TEST_F(Services, TheBinderFollowsModesMarksAndOrders) {
    client.RegisterGuest();
    sandbox.Grant(Parsed(R"({"collectibles":{"card-1":1,"card-2":3}})"));
    // Puts a minute between the grants, so card-9 is clearly the newest and the sort by
    // acquisition has one right answer.
    sandbox.AdvanceClock(60);
    sandbox.Grant(Parsed(R"({"collectibles":{"card-9":2}})"));
    // Two marks are sent but one is counted: card-1 was not locked, so setting it to false changes
    // nothing.
    EXPECT_EQ(Binder("lock", R"({"preferences":{"card-2":true,"card-1":false}})").At("/data/count"), 1);

    // A newcomer also holds the card that its welcome trade asks for: the granted ones are named.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"mode":"mine","sorts":[{"duplicates":false}],"filter_fields":{"id":["card-1","card-2","card-9"]}})",
         "card-2 card-9 card-1"},
        {R"({"mode":"mine","sorts":[{"acquired":false}],"page_count":1})", "card-9"},
        {R"({"mode":"locked"})", "card-2"},
        {R"({"mode":"unlocked","filter_fields":{"not_in":["card-1"],"id":["card-2","card-9"]}})", "card-9"},
        {R"({"mode":"all","filter_fields":{"need":true},"page":2,"page_count":2})", "card-5 card-6"},
        {R"({"filter_fields":{"id":["card-7","x","card-3"]},"sorts":[{"ordered_ids":true}]})",
         "card-7 card-3"},
    };
    // A sort value of false means descending: 3, 2 and 1 copies give card-2, card-9, card-1. Among
    // needed cards 1, 2 and 9 are left out as held, so with two a page the first has card-3 and
    // card-4 and the second card-5 and card-6. With ordered_ids the order of the request is kept,
    // and the unknown "x" is dropped.
    for (const auto& [body, expected] : cases) {
        EXPECT_EQ(Found(body), expected) << body;
    }

    // Builds the search from the card's own answer, so the test does not depend on the catalogue's
    // wording. The name is put in upper case to show that case is ignored, and the identifier
    // narrows the result to this one card.
    const SandboxAnswer card = Binder("find", R"({"filter_fields":{"id":"card-9"}})");
    const QString words = card.TextAt("/data/collectible_definitions/0/secondary_name").toUpper() + ' ' +
                          card.TextAt("/data/collectible_definitions/0/options/identifier");
    EXPECT_EQ(Found(R"({"mode":"mine","search":")" + words.toStdString() + R"("})"), "card-9");

    // Kept before SignIn, which makes the demo collector the client's profile.
    const std::string guestId = client.profileId.toStdString();
    client.SignIn();
    // The opening of a JSON object, cut after its first field; each use below adds the remaining
    // fields and the closing brace.
    const std::string theirs = R"({"profile_id":")" + guestId + R"(",)";
    // Asked by the demo collector, "mine" means the binder of the profile named in the request and
    // not the caller's.
    EXPECT_EQ(Found(theirs + R"("mode":"mine","filter_fields":{"id":["card-1","card-2","card-9"]}})"),
              "card-1 card-2 card-9");
    EXPECT_EQ(Found(theirs + R"("mode":"mine","filter_fields":{"they_need":true,"id":["card-1","card-2"]}})"),
              "");
    // The flagged cards of someone else's binder are refused, although the binder itself can be
    // read.
    EXPECT_EQ(Binder("find", theirs + R"("mode":"flagged"})").ErrorCode(), 403);
}

TEST_F(Services, EverythingTheBinderContextOffersCanBeAskedFor) {
    client.SignIn();
    const boost::json::value settings =
        client.Get("collectibles://collectible_binder/context").At("/data/binder_settings");
    // Counts the matches of a request in the caller's own binder. total_count covers all pages, so
    // a page of one card keeps the answers small without changing the number.
    const auto count = [&](boost::json::object request) {
        request.insert({{"mode", "mine"}, {"page_count", 1}});
        return Binder("find", serialize(request)).At("/data/total_count").to_number<int>();
    };
    // The keys come from the settings at run time, so the object with a single field has to be
    // built rather than written out.
    const auto only = [](const boost::json::value& key, const boost::json::value& value) {
        return boost::json::object{{key.as_string(), value}};
    };
    // The unfiltered total against which the sorts and filters below are measured.
    const int owned = count({});
    EXPECT_GT(owned, 200);

    for (const auto& [name, category] : settings.at("binder_categories").as_object()) {
        // Round brackets choose the constructor for a count and a value, giving an array of one
        // object. Curly ones would make an array that starts with the number 1.
        const boost::json::array sorts(1, only(category.at("SORT_KEY"), true));
        // Asks for the index of the binder sorted by this category and takes its first page, whose
        // value must then work as a filter that finds at least one card.
        const boost::json::value page =
            Binder("index", serialize(boost::json::object{{"mode", "mine"}, {"sorts", sorts}}))
                .At("/data/index/0");
        EXPECT_GT(count({{"filter_fields", only(category.at("FILTER_KEY"), page)}}), 0) << name;
    }
    // A sort may only change the order, so each option has to leave the total as it was.
    for (const auto& [name, sort] : settings.at("binder_sorts").as_object()) {
        for (const boost::json::value& option : sort.at("SORT_OPTIONS").as_array()) {
            EXPECT_EQ(count({{"sorts", boost::json::array(1, only(option.at("SORT_KEY"), true))}}), owned)
                << name;
        }
    }
    for (const auto& [name, filter] : settings.at("binder_filters").as_object()) {
        // Only the first option of each filter is tried. It must leave out at least one card,
        // since a filter that the service ignored would return the full total.
        const boost::json::value& option = filter.at("FILTER_OPTIONS").at(0).at("OPTION");
        EXPECT_LT(count({{"filter_fields", only(filter.at("FILTER_KEY"), option)}}), owned) << name;
    }
}

TEST_F(Services, ProfilesShowSocialListsAndKeepPrivateFieldsToTheirOwner) {
    client.SignIn();
    // Asks for two of the social lists. The one not asked for, followers, has to be missing from
    // the answer instead of being sent anyway.
    const SandboxAnswer own =
        client.Post("users://profiles/find_one_with_options", Parsed(R"({"with_social":true,
        "filter_fields":{"id":"democollector-zezezuve"},"relationships":["following","ignored"]})"));
    EXPECT_EQ(own.At("/data/profile/user/email"), "democollector@vexlin.test");
    EXPECT_EQ(own.At("/data/profile/social_data/following").as_object().size(), 5u);
    EXPECT_TRUE(own.At("/data/profile/social_data/followers").is_null());

    const SandboxAnswer found =
        client.Post("users://profiles/search_by_username", {{"user_name", "pack"}, {"page_count", 1}});
    // The count covers all matches, not just the single profile that a page of one returns.
    EXPECT_EQ(found.At("/data/count"), 2);
    EXPECT_EQ(found.At("/data/profiles/0/user/user_name"), "PackRipper");
    // No email address may appear anywhere in a search result, so the whole body is searched
    // rather than one field.
    EXPECT_FALSE(found.body.contains("@"));
    EXPECT_TRUE(own.At("/data/profile/coins").is_number());
    const SandboxAnswer theirs = client.Post("users://profiles/find_one_with_social",
                                             Parsed(R"({"filter_fields":{"id":"tradewinds-zezezuve"}})"));
    EXPECT_EQ(theirs.At("/data/profile/user/user_name"), "TradeWinds");
    // The owner sees the wallet in the answer above. For anyone else the fields must be absent
    // altogether, not merely null.
    for (const char* wallet : {"coins", "gems", "email_opt_in", "online_status_preference"}) {
        EXPECT_FALSE(theirs.At("/data/profile").as_object().contains(wallet)) << wallet;
    }
    // Another edition's profile is not found through this one, even by its own id.
    SandboxClient elsewhere = sandbox.NewClient();
    // A second client signs in to the other edition, so the first keeps its own session while
    // asking for a profile that does exist there.
    elsewhere.app = "ostrel";
    elsewhere.SignIn();
    for (const char* endpoint : {"users://profiles/find_one", "users://profiles/find_one_with_social"}) {
        const SandboxAnswer other =
            client.Post(endpoint, {{"filter_fields", {{"id", elsewhere.profileId.toStdString()}}}});
        EXPECT_EQ(other.status, 404) << endpoint;
    }

    // This call is what marks the collector as online. The preference set next overrides that
    // without any further request.
    client.Get("users://profiles/active");
    EXPECT_EQ(OwnProfile("/status"), "online");
    client.Post("users://profiles/set_online_status", {{"online_status_preference", "offline_always"}});
    EXPECT_EQ(OwnProfile("/status"), "offline");

    client.Post("users://profile_preferences/set_preferences",
                Parsed(R"({"privacy":{"data_tracking":true}})"));
    // Reads the preference back through a separate call, which shows that it was stored and not
    // just echoed.
    EXPECT_EQ(client.Post("users://profile_preferences/get_preferences")
                  .At("/data/profile_preferences/privacy/data_tracking"),
              true);
}

TEST_F(Services, TheDemoAccountHasPagesOfFollowersABlockerAndBlockedCollectors) {
    client.SignIn();
    const std::string demo = "democollector-zezezuve";
    // The flag names the list wanted and is sent as a field set to true. Pages start at 1 and hold
    // 75 entries.
    const auto list = [&](std::string_view flag, int page) {
        boost::json::object body{{"id", demo}, {flag, true}, {"page", page}, {"page_count", 75}};
        return client.Post("users://social/get_social", body);
    };
    const SandboxAnswer firstPage = list("followers", 1);
    const int followers = int(firstPage.At("/data/total_followers").as_int64());
    EXPECT_EQ(followers, 91);
    EXPECT_EQ(firstPage.At("/data/followers").as_object().size(), 75u);
    // With 91 followers, the first page is full and the second holds the other 16, so neither page
    // repeats or loses anyone by count.
    EXPECT_EQ(list("followers", 2).At("/data/followers").as_object().size(), std::size_t(followers - 75));
    EXPECT_EQ(list("ignored", 1).At("/data/ignored").as_object().size(), 2u);
    EXPECT_EQ(list("ignored", 1).At("/data/count"), 2);

    const SandboxAnswer refused =
        client.Post("users://social/follow", {{"target_id", "lastpackluck-zezezuve"}, {"follow", true}});
    // The target has blocked the demo account, and the refusal has a code of its own for that.
    EXPECT_EQ(refused.At("/error/norka_code"), 13305);

    const boost::json::object onlyFollowed = Parsed(R"({"user_name":"e","page_count":75,
        "filter_fields":{"following_only":true}})");
    const SandboxAnswer followed = client.Post("users://profiles/search_by_username", onlyFollowed);
    EXPECT_EQ(followed.At("/data/count"), 4) << "of the five followed, all but MintCondition have an e";
    const SandboxAnswer none =
        client.Post("users://profiles/find_with_options", Parsed(R"({"filter_fields":{"id":[""]}})"));
    EXPECT_TRUE(none.At("/data/profiles").as_array().empty());
}

TEST_F(Services, TheDemoTrophyCaseFillsPagesAndASearchFindsOneSeries) {
    client.SignIn();
    const auto find = [&](std::string_view body) {
        return client.Post("dispensary://trophy_instances/find", Parsed(body));
    };
    const SandboxAnswer count =
        client.Post("dispensary://trophy_instances/owned_count",
                    Parsed(R"({"filter_fields":{"profile_id":"democollector-zezezuve"}})"));
    // The total is larger than the page of 150 requested below, so that page comes back full with
    // 10 trophies left over.
    EXPECT_EQ(count.At("/data/count"), 160);
    // Sorting created_at by false puts the newest first, so the first entry must be the trophy won
    // last.
    const SandboxAnswer newest = find(R"({"filter_fields":{"profile_id":"democollector-zezezuve"},
        "sorts":[{"created_at":false}],"page":1,"page_count":150})");
    EXPECT_EQ(newest.At("/data/trophy_instances").as_array().size(), 150u);
    EXPECT_EQ(newest.At("/data/trophy_instances/0/trophy_definition/display_name"), "Golden Binder I");
    // The filter reaches into the trophy's definition and matches part of its internal name, which
    // picks out the five steps of one series.
    const SandboxAnswer series = find(R"({"filter_fields":{"profile_id":"democollector-zezezuve",
        "trophy_definition":{"internal_name":{"like":"golden"}}},"page":1,"page_count":150})");
    EXPECT_EQ(series.At("/data/trophy_instances").as_array().size(), 5u);
    // The count belongs to the profile in the filter. Counting the caller's trophies instead would
    // give 160 here.
    const SandboxAnswer others =
        client.Post("dispensary://trophy_instances/owned_count",
                    Parsed(R"({"filter_fields":{"profile_id":"foilfinder-zezezuve"}})"));
    EXPECT_EQ(others.At("/data/count"), 0);
}

TEST_F(Services, TheOlderFamiliesReadFormsAndAnswerWithoutAnEnvelope) {
    client.SignIn();
    // The legacy family takes a form-encoded body, not JSON, and the fan stands at the root of its
    // answer.
    const SandboxAnswer fan =
        client.Send("POST", "legacy://profile/show", "awards=False&fan_name=FoilFinder");
    // The id of the fan's favourite from the legacy answer is passed to the gateway family, so the
    // two must agree on team ids.
    const SandboxAnswer team =
        client.Post("gateway://cards/team", {{"team_id", fan.At("/fan/profile/fav_id")}});
    EXPECT_TRUE(team.At("/rgb_color/r").is_number());

    // The %40 has to be decoded to @ before the address can be recognised as taken. The refusal is
    // read from status_code in the body.
    EXPECT_EQ(
        client.Send("POST", "legacy://fan/check_email", "email=foilfinder%40vexlin.test").At("/status_code"),
        400);
    client.Post("gateway://auth/fan/update_email", {{"email", "moved@example.test"}});
    EXPECT_EQ(client.Get("gateway://auth/fan/personal_info").At("/email"), "moved@example.test");
    // The change made through the gateway shows in the newer profile service as well: the account
    // no longer counts as verified once its address has changed.
    EXPECT_EQ(OwnProfile("/user/verified"), false);
}

} // namespace
} // namespace Vexlin::Testing
