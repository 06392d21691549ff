#include "tests/sandbox/ClientTest.h"

namespace Vexlin::Testing {
namespace {

/// The sandbox stores its seeded texts once, in English, and answers each user in the language that their
/// app last said.
class Wording : public ClientTest {
protected:
    /// Signs the demo collector in as an app in that language would.
    void SignIn(std::string_view appLanguage, std::string_view deviceLanguage) {
        client.AdoptSession(client.Post("auth://auth/signin", {{"auth_type", "norka"},
                                                               {"identifier", "DemoCollector"},
                                                               {"access", "Collect2026"},
                                                               {"app_lang", appLanguage},
                                                               {"device_lang", deviceLanguage}}));
    }

    QByteArray Missions(SandboxClient& user) {
        return user.Post("quests://quest_instances/quests_for_profile", {}).body;
    }

    QByteArray Season() { return client.Get("progressions://progression_instances/my_progression").body; }
};

TEST_F(Wording, AGuestReadsTheSeededTextsInTheLanguageItsAppSaid) {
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
    SignIn("German", "English");
    EXPECT_TRUE(Season().contains("Gratis-Belohnung"));
    EXPECT_TRUE(Season().contains("Saisonpass-Belohnung"));
    EXPECT_TRUE(Season().contains("Saison der Legenden: Steig die Stufen hinauf")) << "a text with a name in it";

    EXPECT_EQ(client.Send("POST", "legacy://profile/update", "Language=Spanish").status, 200);
    EXPECT_TRUE(Season().contains("Recompensa gratuita"));
    EXPECT_TRUE(client.Send("POST", "legacy://profile/update", "EmailOn=yes").body.contains("OK"));
    EXPECT_TRUE(Season().contains("Recompensa gratuita")) << "a settings update without a language keeps it";

    // Without a choice of its own, the app says the device's language.
    SignIn("", "de");
    EXPECT_TRUE(Season().contains("Gratis-Belohnung"));
    SignIn("fr", "fr");
    EXPECT_TRUE(Season().contains("Free reward"));
    EXPECT_FALSE(Season().contains("Gratis-Belohnung"));
}

TEST_F(Wording, TheVaryingPartsOfATextAreWordedOnTheirOwn) {
    client.app = "tavion";
    SignIn("German", "German");
    const QByteArray contests = client.Post("contests://contest_definitions/eligible", {}).body;
    EXPECT_TRUE(contests.contains("Deine Aufstellung wird gesperrt, sobald die Ampeln ausgehen."))
        << contests.toStdString();
    EXPECT_TRUE(contests.contains("verfolge die Rennen ihrer Fahrer."));
    EXPECT_TRUE(contests.contains("Schnelle Runde"));
}

} // namespace
} // namespace Vexlin::Testing
