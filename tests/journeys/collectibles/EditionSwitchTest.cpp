/*
 * Moves a build that holds several editions to another edition and back, once directly through
 * GameConfig and once through the launcher screen. The first test counts token and catalogue
 * requests and compares sessions; the second asks the managers for the same ids before, during and
 * after the switch and compares the names. Both take their reference values before switching,
 * since everything later is judged against them.
 */
#include "cards/collectibles/CollectibleManager.h"
#include "cards/collectibles/CollectibleService.h"
#include "core/config/GameConfig.h"
#include "core/config/URLs.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/AuthorizationService.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/packs/business/PacksManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/sets/business/SetCollectionManager.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Testing {
namespace {

using AppName = GameConfig::AppName;
using Collectibles::CollectibleService;
using EditionSwitch = Journey;

constexpr auto EditionTokens = AuthorizationService::QuennelAppJWTEndpoint;

TEST_F(EditionSwitch, TheMultiEditionBuildMovesToAnotherAppAndBackWithItsCardsAndSession) {
    LaunchAsGuest({.edition = "Quennel"});
    WaitFor(Term("Common/Guest"));
    // Kept as a plain string, so it still holds the first session's token after the switch.
    const QString stored = NorkaPlayerPrefs::p_DrovelToken;
    // Launching has already fetched the catalogue, so later counts are relative: if it took 1
    // request, the switch makes it 2 and the way back 3.
    const size_t contexts = Requests(CollectibleService::ContextEndpoint).size();

    EXPECT_TRUE(Await(GameConfig::SwitchApp(AppName::Ostrel)));
    EXPECT_EQ(Requests(EditionTokens).size(), 1u);
    EXPECT_EQ(Requests(CollectibleService::ContextEndpoint).size(), contexts + 1);
    EXPECT_FALSE(GameConfig::IsDefaultAppSet());
    EXPECT_TRUE(URLs::PACK_IMAGE_URL().startsWith("https://ostrel."));
    // The session in use changes while the stored token stays the first edition's, which is what
    // the way back relies on.
    EXPECT_NE(AuthorizationManager::Jwt(), stored);
    EXPECT_EQ(NorkaPlayerPrefs::p_DrovelToken.Value(), stored);
    StepTime(1s);
    Screenshot("editions/switched-to-ostrel");

    Await(GameConfig::SwitchToDefaultApp());
    EXPECT_TRUE(GameConfig::IsDefaultAppSet());
    // Still one token request: going back takes up the stored session, while the catalogue is
    // fetched anew.
    EXPECT_EQ(Requests(EditionTokens).size(), 1u);
    EXPECT_EQ(Requests(CollectibleService::ContextEndpoint).size(), contexts + 2);
    EXPECT_EQ(AuthorizationManager::Jwt(), stored);
}

// A hosted edition keeps its own catalogue under the same ids: after a switch from the launcher the cards,
// packs, store and home are the other edition's, nothing of the first is served from a cache, and switching
// back brings the first's again.
TEST_F(EditionSwitch, CardsAndPacksAreTheActiveEditionsAndComeBackWithIt) {
    LaunchSignedIn("DemoCollector", {.edition = "Quennel"});
    // Asks the manager again at each call, so the same lambda answers for whichever edition is
    // active. A missing card gives an empty string instead of a crash.
    const auto cardName = [&] {
        const auto cards =
            Await(Collectibles::CollectibleManager::Instance()->GetGroupedCollectiblesByIdAsync(
                {"card-8"}, "CardDetail"));
        return cards && cards->Contains("card-8") ? cards->At("card-8")->InternalName() : QString();
    };
    const auto packName = [&] {
        const auto packs =
            Await(Packs::PacksManager::Instance()->GetGroupedPackDefinitionsAsync({"pack-premier"}));
        return packs.first && packs.first->Contains("pack-premier") ? packs.first->At("pack-premier")->Name()
                                                                    : QString();
    };
    // The name that the store's set tokens and the celebrations show, asked before the set itself.
    const auto setName = [&] {
        const auto sets = Await(Sets::SetCollectionManager::GetGroupedSetImagesAsync({"premier"})).first;
        return sets && sets->Find("premier") ? sets->Find("premier")->Name : QString();
    };
    // Reads the name from the set itself, as a second source to hold setName's answer against.
    const auto freshSetName = [&] {
        const auto sets = Await(Sets::SetCollectionManager::GetSetsByIdAsync({"premier"})).first;
        return sets && sets->size() == 1 ? sets->first()->name : QString();
    };
    // These three names are the first edition's and serve for both the comparison after the switch
    // and the one after the return.
    const QString ownCard = cardName();
    const QString ownPack = packName();
    const QString ownSet = setName();
    EXPECT_FALSE(ownSet.isEmpty());
    EXPECT_EQ(ownPack, sandbox.PackName("Quennel", "pack-premier"));

    StepTime(1s);
    Screenshot("editions/quennel-home");
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetBundleLauncherScreen());
    WaitFor("Halcyra");
    StepTime(1s);
    Tap("Halcyra");
    // The tap only starts the switch, so the app is stepped until the active edition has changed,
    // and then until its screen is up.
    ASSERT_TRUE(StepUntil([] { return GameConfig::App() == AppName::Halcyra; }));
    WaitForTheNewScreen();
    StepTime(2s);
    Screenshot("editions/quennel-showing-halcyra-home");
    EXPECT_EQ(packName(), sandbox.PackName("Halcyra", "pack-premier"));
    // A missing card would also differ from ownCard, as its name comes back empty, so the next
    // line rules that out.
    EXPECT_NE(cardName(), ownCard);
    EXPECT_FALSE(cardName().isEmpty());
    // The header's avatar is one of this edition's, found in this edition's table of avatars.
    const auto ownAvatar = Await(Customization::CustomizationManager::Instance()->FetchCustomizationAsync(
        Profile::ProfileManager::Instance()->ProfileId()));
    ASSERT_TRUE(ownAvatar);
    EXPECT_FALSE(ownAvatar->AvatarId().isEmpty());
    EXPECT_TRUE(ownAvatar->AvatarDefinition);
    // setName is asked before freshSetName, so its answer cannot come from the set that the latter
    // fetches.
    const QString otherSet = setName();
    EXPECT_NE(otherSet, ownSet);
    EXPECT_EQ(otherSet, freshSetName());

    Tap(Term("NavBar/STORE"));
    WaitFor("Offers");
    StepTime(1s);
    Screenshot("editions/quennel-showing-halcyra-store");
    Tap(Term("NavBar/COLLECTION"));
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
    StepTime(1s);
    Screenshot("editions/quennel-showing-halcyra-collection");

    Await(GameConfig::SwitchToDefaultApp());
    // The same ids must give the first edition's names again, with nothing left over from the
    // other one.
    EXPECT_EQ(cardName(), ownCard);
    EXPECT_EQ(packName(), ownPack);
    EXPECT_EQ(setName(), ownSet);
}

} // namespace
} // namespace Vexlin::Testing
