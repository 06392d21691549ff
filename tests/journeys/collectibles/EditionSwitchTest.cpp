#include "cards/collectibles/CollectibleService.h"
#include "core/config/GameConfig.h"
#include "core/config/URLs.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/AuthorizationService.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using AppName = GameConfig::AppName;
using Collectibles::CollectibleService;
using EditionSwitch = Journey;

constexpr auto EditionTokens = AuthorizationService::QuennelAppJWTEndpoint;

TEST_F(EditionSwitch, TheMultiEditionBuildMovesToAnotherAppAndBackWithItsCardsAndSession) {
    AllowProblem(".Instance is null!");
    LaunchAsGuest({.edition = "Quennel"});
    WaitFor(Term("Common/Guest"));
    const QString stored = NorkaPlayerPrefs::p_DrovelToken;
    const size_t contexts = Requests(CollectibleService::ContextEndpoint).size();

    EXPECT_TRUE(Await(GameConfig::SwitchApp(AppName::Ostrel)));
    EXPECT_EQ(Requests(EditionTokens).size(), 1u);
    EXPECT_EQ(Requests(CollectibleService::ContextEndpoint).size(), contexts + 1);
    EXPECT_FALSE(GameConfig::IsDefaultAppSet());
    EXPECT_TRUE(URLs::PACK_IMAGE_URL().startsWith("https://ostrel."));
    EXPECT_NE(AuthorizationManager::Jwt(), stored);
    EXPECT_EQ(NorkaPlayerPrefs::p_DrovelToken.Value(), stored);
    StepTime(1s);
    Screenshot("editions/switched-to-ostrel");

    Await(GameConfig::SwitchToDefaultApp());
    EXPECT_TRUE(GameConfig::IsDefaultAppSet());
    EXPECT_EQ(Requests(EditionTokens).size(), 1u);
    EXPECT_EQ(Requests(CollectibleService::ContextEndpoint).size(), contexts + 2);
    EXPECT_EQ(AuthorizationManager::Jwt(), stored);
}

} // namespace
} // namespace Vexlin::Testing
