/*
 * Checks in which language seeded texts reach a user, and which texts must stay untouched. The
 * `Wording` tests go through the sandbox with a client: the language is set by a sign-in or a
 * settings update, and a later request is searched for the expected words. The `SeedTexts` tests
 * need no client; they call the rewording functions and walk the table of texts directly.
 */
#include "sandbox/wording/Wording.h"
#include "sandbox/wording/SeedTexts.h"
#include "tests/sandbox/ClientTest.h"

#include <QRegularExpression>

namespace Vexlin::Testing {
namespace {

/// The sandbox stores its seeded texts once, in English, and answers each user in the language that their
/// app last said.
class Wording : public ClientTest {
protected:
    /// Signs the demo collector in as an app in that language would.
    void SignIn(std::string_view appLanguage, std::string_view deviceLanguage) {
        // Adopting the answer makes the new session the client's current one, so a test may sign
        // in again halfway to switch languages.
        client.AdoptSession(client.Post("auth://auth/signin", {{"auth_type", "norka"},
                                                               {"identifier", "DemoCollector"},
                                                               {"access", "Collect2026"},
                                                               {"app_lang", appLanguage},
                                                               {"device_lang", deviceLanguage}}));
    }

    // Returns the unparsed body, so that a test can look for words anywhere in it. The user is a
    // parameter because the guest test creates a client of its own for each case.
    QByteArray Missions(SandboxClient& user) {
        return user.Post("quests://quest_instances/quests_for_profile", {}).body;
    }

    // Sends a new request on every call, so each expectation sees the language that holds at that
    // moment.
    QByteArray Season() { return client.Get("progressions://progression_instances/my_progression").body; }
};

TEST_F(Wording, AGuestReadsTheSeededTextsInTheLanguageItsAppSaid) {
    // The cases cover a language by name, a tag with a region (es-MX gives Spanish), and an
    // unknown and an empty language, which both give English.
    const struct {
        const char* said;
        const char* mission;
        const char* description;
    } cases[] = {
        {"German", "Öffne ein Pack", "Öffne heute ein beliebiges Pack."},
        {"es-MX", "Abre un sobre", "Abre cualquier sobre hoy."},
        {"Klingon", "Open a pack", "Open any pack today."},
        {"", "Open a pack", "Open any pack today."},
    };
    for (const auto& language : cases) {
        SCOPED_TRACE(language.said);
        // A new client for each case keeps the language of the previous case from carrying over.
        SandboxClient guest = sandbox.NewClient();
        guest.AdoptSession(guest.Post("auth://auth/register_guest",
                                      {{"app_lang", language.said}, {"device_lang", language.said}}));
        const QByteArray missions = Missions(guest);
        EXPECT_TRUE(missions.contains(language.mission)) << missions.toStdString();
        EXPECT_TRUE(missions.contains(language.description));
        EXPECT_TRUE(missions.contains("\"daily-open-pack\"")) << "ids stay as they are";
    }
}

TEST_F(Wording, TheLanguageFollowsSignInsAndTheSettings) {
    // The steps of this test build on each other, so their order matters. Here the two languages
    // differ, which shows that the app's language wins over the device's.
    SignIn("German", "English");
    EXPECT_TRUE(Season().contains("Gratis-Belohnung"));
    EXPECT_TRUE(Season().contains("Saisonpass-Belohnung"));
    EXPECT_TRUE(Season().contains("Saison der Legenden: Steig die Stufen hinauf"))
        << "a text with a name in it";

    // The settings update changes the language within the running session, without another
    // sign-in.
    EXPECT_EQ(client.Send("POST", "legacy://profile/update", "Language=Spanish").status, 200);
    EXPECT_TRUE(Season().contains("Recompensa gratuita"));
    EXPECT_TRUE(client.Send("POST", "legacy://profile/update", "EmailOn=yes").body.contains("OK"));
    EXPECT_TRUE(Season().contains("Recompensa gratuita")) << "a settings update without a language keeps it";

    // Without a choice of its own, the app says the device's language.
    SignIn("", "de");
    EXPECT_TRUE(Season().contains("Gratis-Belohnung"));
    // French has no translations here. The answer must turn to English and not stay in the German
    // of the sign-in before, which the second expectation rules out.
    SignIn("fr", "fr");
    EXPECT_TRUE(Season().contains("Free reward"));
    EXPECT_FALSE(Season().contains("Gratis-Belohnung"));
}

TEST_F(Wording, TheVaryingPartsOfATextAreWordedOnTheirOwn) {
    // Set before the sign-in, so that it is in place for both requests of this test.
    client.app = "tavion";
    SignIn("German", "German");
    const QByteArray contests = client.Post("contests://contest_definitions/eligible", {}).body;
    // The sentence consists of a frame and a part that varies, here the words after "sobald".
    // Wording only the frame would leave an English ending, so the whole sentence is compared.
    EXPECT_TRUE(contests.contains("Deine Aufstellung wird gesperrt, sobald die Ampeln ausgehen."))
        << contests.toStdString();
    EXPECT_TRUE(contests.contains("verfolge die Rennen ihrer Fahrer."));
    EXPECT_TRUE(contests.contains("Schnelle Runde"));
}

TEST_F(Wording, WhatACollectorWroteReadsAsTheyWroteIt) {
    SignIn("German", "German");
    // Names and words that happen to be seeded texts too.
    const auto created = client.Post("collections://curated_collections", {{"name", "Favourites"}});
    // Stops the test on failure, because the id read next comes from this answer.
    ASSERT_EQ(created.status, 200) << created.body.toStdString();
    const QString id = created.TextAt("/data/curated_collections/0/id");
    EXPECT_EQ(created.At("/data/curated_collections/0/name"), "Favourites");
    ASSERT_EQ(client.Post("social://collector_timelines", {{"post_text", "Welcome, collectors!"}}).status,
              200);

    const QByteArray timeline =
        client.Post("social://collector_timelines/find", {{"profile_id", client.profileId.toStdString()}})
            .body;
    // "Welcome, collectors!" is a seeded text with a German wording, yet here a collector wrote
    // it. Both checks together show that it came back unchanged.
    EXPECT_TRUE(timeline.contains("Welcome, collectors!")) << timeline.toStdString();
    EXPECT_FALSE(timeline.contains("Willkommen, Sammler!"));
    // An edit that sends the name back as it was read keeps the stored name.
    const auto updated = client.Post("collections://curated_collections/update_curated_collection",
                                     {{"filter_fields", {{"id", id.toStdString()}}}, {"name", "Favourites"}});
    EXPECT_EQ(updated.At("/data/name"), "Favourites") << updated.body.toStdString();
}

TEST_F(Wording, ASearchFindsTheTitlesAsTheCollectorReadsThem) {
    SignIn("German", "German");
    // Looks for the term within the article titles. The terms below are in lower case while the
    // title has "neue Saison", so the match must ignore case.
    const auto titled = [&](const char* term) {
        return client.Post("articles://articles/for_profile",
                           {{"filter_fields", {{"title", {{"like", term}}}}}});
    };
    // Both the German words and the English ones must find the same single article, and its title
    // is shown in German either way.
    for (const char* term : {"neue saison", "new season"}) {
        SCOPED_TRACE(term);
        const auto found = titled(term);
        ASSERT_EQ(found.status, 200) << found.body.toStdString();
        EXPECT_EQ(found.At("/data/articles").as_array().size(), 1u) << found.body.toStdString();
        EXPECT_EQ(found.TextAt("/data/articles/0/title"), "Die neue Saison ist da");
    }
    // A term that occurs in no title must give an empty list; a filter that was ignored would pass
    // the loop's searches no better than this one.
    EXPECT_TRUE(titled("Quidditch").At("/data/articles").as_array().empty());
}

TEST(SeedTexts, IdsKeysAndWhatUsersWroteAreNotWorded) {
    // Many values here are seeded texts under keys that must keep them. Only three may change: the
    // outer name, the title of the step and the name of its tier. "Cup" shows that the place
    // decides and not the value: it stays in `card_ids` but becomes "Pokal" as the tier's name.
    // Likewise "name" is worded at the top but kept inside `curated_collections`.
    boost::json::value answer = boost::json::parse(R"({
        "name": "Open a pack", "id": "Open", "key": "Collect", "journey_id": "Spin", "card_ids": ["Cup"],
        "SORT_KEY": "Name", "OPTION": "Awards", "SORT_LABEL": {"EN": "Name", "DE": "Name", "ES": "Nombre"},
        "user_name": "Champion", "comment": "Open", "post_text": "Welcome, collectors!", "notes": "Rookie",
        "curated_collections": [{"owner_profile_id": "p", "name": "Favourites"}], "search_fields": ["Preview"],
        "steps": [{"title": "Rookie", "tier": {"name": "Cup"}}]})");
    Sandbox::Reword(answer, Sandbox::Language::German);
    // Parsing and serializing the expected text removes its line breaks and spaces. The order of
    // the keys still counts, so rewording must keep it.
    EXPECT_EQ(boost::json::serialize(answer), boost::json::serialize(boost::json::parse(R"({
        "name": "Öffne ein Pack", "id": "Open", "key": "Collect", "journey_id": "Spin", "card_ids": ["Cup"],
        "SORT_KEY": "Name", "OPTION": "Awards", "SORT_LABEL": {"EN": "Name", "DE": "Name", "ES": "Nombre"},
        "user_name": "Champion", "comment": "Open", "post_text": "Welcome, collectors!", "notes": "Rookie",
        "curated_collections": [{"owner_profile_id": "p", "name": "Favourites"}], "search_fields": ["Preview"],
        "steps": [{"title": "Neuling", "tier": {"name": "Pokal"}}]})")));
}

TEST(SeedTexts, EveryTranslationKeepsThePartsThatVary) {
    // Numbered parts are filled in here, named ones by the app.
    const QRegularExpression part(R"(\{\w+\}|<[^>]+>)");
    const auto parts = [&](const char* text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : part.globalMatch(QString::fromUtf8(text))) {
            found.append(match.captured());
        }
        // A translation may put its parts in another order, so the lists are sorted before they
        // are compared. Repeats are kept: a part that occurs twice in English must occur twice in
        // the translation.
        found.sort();
        return found;
    };
    QSet<QString> seen;
    for (const Sandbox::SeedText& text : Sandbox::SeedTexts()) {
        SCOPED_TRACE(text.english);
        // The English text serves as the key of a row, so a second row with the same English would
        // be ambiguous.
        EXPECT_FALSE(seen.contains(text.english)) << "a text has one row";
        seen.insert(text.english);
        EXPECT_EQ(parts(text.german), parts(text.english));
        EXPECT_EQ(parts(text.spanish), parts(text.english));
    }
}

TEST(SeedTexts, APatternWordsItsPartsAndLeavesOtherTextsAlone) {
    using Sandbox::Language;
    // In "Contest Week 12" the number is carried over into the German pattern. "{1} is here" is no
    // known part, so it stays as it is inside a worded frame. The JSON case shows that a seeded
    // text is also found inside a string that itself holds JSON. The last three come back
    // unchanged: English as the target, a sentence that is not seeded, and "Base" in Spanish.
    const struct {
        const char* english;
        Language language;
        const char* worded;
    } cases[] = {
        {"Contest Week 12", Language::German, "Wettbewerbswoche 12"},
        {"Your lineup locks once the puck drops.", Language::Spanish,
         "Tu alineación se bloquea en cuanto caiga el disco."},
        {"Your lineup locks once {1} is here.", Language::German,
         "Deine Aufstellung wird gesperrt, sobald {1} is here."},
        {R"({"title":"Rookie"})", Language::German, R"({"title":"Neuling"})"},
        {"Open a pack", Language::English, "Open a pack"},
        {"Selling my spare foils", Language::German, "Selling my spare foils"},
        {"Base", Language::Spanish, "Base"},
    };
    for (const auto& text : cases) {
        EXPECT_EQ(Sandbox::Reworded(text.english, text.language), QString::fromUtf8(text.worded));
    }
}

} // namespace
} // namespace Vexlin::Testing
