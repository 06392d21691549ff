/*
 * Drives the back of an owned card that scores, then compares what its panel draws with the models
 * behind it. The journey signs in, opens the collection by deep link and takes the card models
 * from the grid's controller. It opens the chosen card's detail directly from its model, not by
 * tapping a thumbnail. After the turn, each expected text is worked out from that same model or
 * from the heat manager.
 */
#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/faces/GameScorePanelPropertyField.h"
#include "engine/geometry/ScreenSpace.h"
#include "features/collection/presentation/CollectionListController.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/heatindex/business/HeatIndexManager.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using ScoringCardBack = Journey;

TEST_F(ScoringCardBack, AScoringCardTurnedOverShowsItsRecentGamesAndHeat) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
    StepTime(2s);
    const QList<Collectibles::CollectibleModelPtr> owned =
        Find<SceneObject>(Locator("CollectionGrid").Nth(0))
            ->GetComponentInParent<Collection::CollectionListController>()
            ->GetAllModels();
    Collectibles::CollectibleModelPtr scoring;
    for (const Collectibles::CollectibleModelPtr& card : owned) {
        // More than one game is needed, since the end of the test steps back and reads
        // GameModels()[1].
        if (card->IsScoring() && card->Scores().GameModels().size() > 1) {
            scoring = card;
            break;
        }
    }
    ASSERT_TRUE(scoring) << "the demo owns a card that scores";

    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(nullptr);
    // The detail is given a list of this one card, so the card on screen is the one the
    // expectations read.
    data->CollectibleList = {scoring};
    CollectibleDetail::OpenLocalCollectibleDetail(data);
    WaitFor("Mode");
    StepTime(2s);
    hands.Tap(ScreenSpace::Size() / 2);
    StepTime(2s);
    // The faces of the card on this screen are drawn off screen into its texture, so the panel is read
    // rather than looked at.
    const auto shown = [](const char* name) -> QQuickItem* {
        // Several items can carry the same name, so the first visible one is taken. With none
        // visible the result is null, which the wait below polls for.
        for (QQuickItem* item : Locator(name).Matches()) {
            if (item->isVisible()) {
                return item;
            }
        }
        return nullptr;
    };
    WaitUntilTrue("the back's games", [&] { return shown("GameScorePanel") != nullptr; });
    Screenshot("contests/card-back-games");
    const int games = static_cast<int>(scoring->Scores().GameModels().size());
    // The title is a localized term with the number of games filled in, so the same count goes
    // into the expected text.
    EXPECT_EQ(Locator::TextOf(shown("GraphTitle")), Term("Cards/LAST_GAMES_PLAYED", {games}));
    EXPECT_EQ(Locator::TextOf(shown("HomeTeam")), scoring->Scores().GameModels().first()->HomeTeamName());
    EXPECT_FALSE(Locator::TextOf(shown("StatList")).isEmpty());

    const Ref<SceneObject> back = SceneObject::Of(shown("GameScorePanel"));
    EXPECT_EQ(Locator::TextOf(Locator("HeatName").In(back).Matches().value(0)),
              HeatIndex::HeatIndexManager::Instance()
                  ->GetCachedHeatTier(scoring->HeatIndexId())
                  .first->DisplayName());
    const Ref<Collectibles::GameScorePanelPropertyField> panel =
        SceneObject::Of(shown("GameScorePanel"))
            ->GetComponentInParent<Collectibles::GameScorePanelPropertyField>();
    ASSERT_TRUE(panel);
    panel->OnPreviousGameClicked();
    StepTime(1s);
    // The panel opens on the first game in the list, and one step back must show the one at index
    // 1.
    EXPECT_EQ(Locator::TextOf(shown("HomeTeam")), scoring->Scores().GameModels()[1]->HomeTeamName());
    Screenshot("contests/card-back-older-game");
}

} // namespace
} // namespace Vexlin::Testing
