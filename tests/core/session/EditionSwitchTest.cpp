/*
 * Switches the running app between editions and checks what follows from it: the token request,
 * the tokens in use, the asset URLs, the reload of card metadata and the rebuilding of factories.
 * The fixture runs as the Quennel edition with a guest signed in, so Quennel is the default app
 * and its tokens are the stored ones. The hooks in EditionDependents are static and outlive a
 * test, so the tests have to take back what they put there.
 */
#include "core/config/EditionDependents.h"
#include "core/config/GameConfig.h"
#include "core/config/URLs.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/AuthorizationService.h"
#include "tests/core/session/SessionTest.h"

#include <QScopeGuard>
#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using AppName = GameConfig::AppName;
constexpr auto Edition = AuthorizationService::QuennelAppJWTEndpoint;

class EditionSwitchTest : public SessionTest {
protected:
    EditionSwitchTest() : SessionTest("", "Quennel") {
        // The factories of this build's families are not all on the test stage; each one missing is logged.
        AllowProblem(".Instance is null!");
        SignInAsGuest();
    }

    // The hook's lambdas capture locals of a test by reference, so none may stay behind for the
    // next test.
    ~EditionSwitchTest() override { EditionDependents::ReloadCardMetadata = nullptr; }

    bool Switch(AppName app) { return Await(GameConfig::SwitchApp(app)); }
};

TEST_F(EditionSwitchTest, AnotherAppGetsItsOwnTokensAndComingBackRestoresTheStoredOnes) {
    const QString stored = NorkaPlayerPrefs::p_DrovelToken;
    const QString storedRefresh = NorkaPlayerPrefs::p_DrovelRefreshToken;

    ASSERT_TRUE(Switch(AppName::Ostrel));
    EXPECT_EQ(sandbox.Requests(Edition).size(), 1u);
    EXPECT_EQ(GameConfig::App(), AppName::Ostrel);
    EXPECT_EQ(URLs::PACK_IMAGE_URL(), "https://ostrel.assets.vexlin.test/images/packs/");
    // The new app's token is in use only in the authorization manager. The preferences keep the
    // Quennel pair, which the way back relies on, since it makes no request.
    EXPECT_NE(AuthorizationManager::Jwt(), stored);
    EXPECT_EQ(NorkaPlayerPrefs::p_DrovelToken.Value(), stored);
    EXPECT_EQ(NorkaPlayerPrefs::p_DrovelRefreshToken.Value(), storedRefresh);
    EXPECT_TRUE(WasLogged("Successfully switched to app=Ostrel"));

    ASSERT_TRUE(Switch(AppName::Quennel));
    EXPECT_EQ(sandbox.Requests(Edition).size(), 1u) << "the build's own edition needs no request";
    EXPECT_TRUE(GameConfig::IsDefaultAppSet());
    EXPECT_EQ(AuthorizationManager::Jwt(), stored);
    EXPECT_EQ(AuthorizationManager::RefreshJwt(), storedRefresh);
    EXPECT_EQ(URLs::PACK_IMAGE_URL(), "https://quennel.assets.vexlin.test/images/packs/");
}

TEST_F(EditionSwitchTest, AnUnsupportedAppStopsTheSwitchAtOnce) {
    bool reloaded = false;
    EditionDependents::ReloadCardMetadata = [&]() -> Task<std::optional<bool>> {
        reloaded = true;
        return Task<std::optional<bool>>::Completed(true);
    };
    // The refusal comes before any side effect: no token request, no reload, and the default app
    // stays set.
    ExpectProblem("Attempting to set app to unsupported app=Vesk");
    EXPECT_FALSE(Switch(AppName::Vesk));
    EXPECT_TRUE(sandbox.Requests(Edition).empty());
    EXPECT_FALSE(reloaded);
    EXPECT_TRUE(GameConfig::IsDefaultAppSet());
    EXPECT_FALSE(WasLogged("Successfully switched"));
}

TEST_F(EditionSwitchTest, UnusableTokensFailTheSwitchAndLeaveTheNewAppActive) {
    const QString session = AuthorizationManager::Jwt();
    // A successful answer with a token but an empty refresh token must count as a failure, just
    // like the plain 403 below.
    const auto withoutRefresh = boost::json::parse(
        R"({"status": 200, "data": {"profile_id": "p", "jwt": "edition-token", "refresh_jwt": ""}})");
    const std::function<void()> spoilers[] = {
        [&] { sandbox.AnswerNext(Edition, withoutRefresh); },
        [&] { sandbox.FailNext(Edition, 403); },
    };
    for (const auto& spoil : spoilers) {
        // A failed switch leaves Ostrel active, so without this the second round would not start
        // from Quennel.
        GameConfig::SetApp(AppName::Quennel);
        spoil();
        ExpectProblem("Failed to GenerateJwt when switching app! app=Ostrel");
        AllowProblem(" - ");
        EXPECT_FALSE(Switch(AppName::Ostrel));
        EXPECT_EQ(GameConfig::App(), AppName::Ostrel);
        // The app has changed but the session has not: the old token stays in use after the
        // failure.
        EXPECT_EQ(AuthorizationManager::Jwt(), session);
    }
}

TEST_F(EditionSwitchTest, ReloadsTheCardMetadataOfTheNewAppOnlyWhenThereIsACardManager) {
    // Read by reference at each reload: false is a failed load and fails the switch, nullopt means
    // there is no card manager and passes, true is a finished load. The hook is asked in all three
    // cases, hence three reloads.
    std::optional<bool> answer = false;
    int reloads = 0;
    EditionDependents::ReloadCardMetadata = [&]() -> Task<std::optional<bool>> {
        ++reloads;
        return Task<std::optional<bool>>::Completed(answer);
    };
    ExpectProblem("Failed to initialize binder settings when switching app! app=Ostrel");
    EXPECT_FALSE(Switch(AppName::Ostrel));
    EXPECT_EQ(GameConfig::App(), AppName::Ostrel);

    answer = std::nullopt;
    EXPECT_TRUE(Switch(AppName::Quennel));
    answer = true;
    EXPECT_TRUE(Switch(AppName::Ostrel));
    EXPECT_EQ(reloads, 3);
}

TEST_F(EditionSwitchTest, RebuildsTheLivingFactoriesInOrderAndNamesTheMissingOnes) {
    QStringList rebuilt;
    QObject trophies;
    QObject layers;
    {
        // Destroyed at the end of this block, which makes its factory count as missing: its
        // callback must not run, and the switch logs its name.
        QObject gone;
        EditionDependents::AddFactory("CelebrationFxFactory", &gone, [&] { rebuilt << "celebration"; });
    }
    EditionDependents::AddFactory("TrophyFactory", &trophies, [&] { rebuilt << "trophies"; });
    EditionDependents::AddFactory("DisplayableItemLayerFactory", &layers, [&] { rebuilt << "layers"; });
    // Declared after the two objects and `rebuilt`, so it runs before they are destroyed and no
    // callback is left that refers to them.
    const auto forget = qScopeGuard([] {
        EditionDependents::AddFactory("TrophyFactory", nullptr, {});
        EditionDependents::AddFactory("DisplayableItemLayerFactory", nullptr, {});
    });

    ExpectProblem(
        "GameConfig.ReinitializeFactories() CelebrationFxFactory.Instance is null! This will cause the "
        "factory templates to not be set properly.");
    ExpectProblem("GameConfig.ReinitializeFactories() CollectibleFactory.Instance is null!");
    EXPECT_TRUE(Switch(AppName::Ostrel));
    // The order is the switch's own and not that of registration: trophies were added first but
    // are rebuilt last.
    EXPECT_EQ(rebuilt, (QStringList{"layers", "trophies"}));
}

} // namespace
} // namespace Vexlin::Testing
