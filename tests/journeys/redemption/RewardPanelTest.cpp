/*
 * Checks how a reward panel turns a bundle or a ready list of items into cells: which items it
 * shows, in what order, how tall the cells are and what they report when tapped. The fixture signs
 * in and puts one empty panel on screen, and the cases fill it with InitAsync, often more than
 * once on the same panel. The awaited result tells what was shown, while StepTime lets the scene
 * settle before texts, heights or screenshots are read. The last case covers the one-line summary,
 * a separate view that is initialized directly.
 */
#include "engine/records/Json.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "features/redemption/presentation/panel/RedeemableItemView.h"
#include "features/trophies/business/TrophyManager.h"
#include "tests/support/app/Journey.h"

#include <QQuickItem>
#include <boost/json/parse.hpp>

#include <algorithm>

namespace Vexlin::Testing {
namespace {

using namespace Redemption;
using Kind = RedeemableItemData::Type;

// Wraps the JSON in the two layers the panel takes: the bundle's data, and a Redeemable around it
// whose second argument stays empty.
std::shared_ptr<const Redeemable> Bundle(const char* json) {
    return std::make_shared<const Redeemable>(
        std::make_shared<const RedeemableData>(FromJson<RedeemableData>(QByteArray(json))), std::nullopt);
}

class RewardPanel : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
        // Empty, the panel takes no room until it gets its items.
        const Ref<SceneObject> canvas = Show(R"(Item { anchors.fill: parent
                  Backdrop {}
                  RedeemableItemPanelTemplate { objectName: "Rewards"; anchors.centerIn: parent; width: parent.width } })");
        // The object name sits on the template's root, so the panel has to be resolved from that
        // object. The assertion below stops a case early if the template no longer offers one.
        panel = Resolve<RedeemableItemPanel>(canvas->FindDescendant("Rewards").Get());
        ASSERT_TRUE(panel);
    }

    // Reads the kinds from the panel's own list in shown order, which lets a case compare order
    // and number in one step without looking at the scene.
    QList<Kind> ShownKinds() const {
        QList<Kind> kinds;
        for (const RedeemableItemViewDataPtr& item : panel->ShownItems()) {
            kinds.append(item->ItemType());
        }
        return kinds;
    }

    Ref<RedeemableItemPanel> panel;
};

TEST_F(RewardPanel, KindsTakeTurnsUnderTheCapAndTheMarkerTellsOfTheRest) {
    const auto shown = Await(panel->InitAsync(Bundle(
        R"({"trophies": ["trophy-first-pack"], "packs": {"pack-premier": 1, "pack-elite": 2, "pack-legacy": 1},
                   "collectibles": {"card-1": 1, "card-2": 2, "card-3": 1}})")));
    ASSERT_TRUE(shown);
    // The bundle has one trophy, three packs and three cards. Taking turns picks a trophy, a pack
    // and a card, then a pack and a card, which makes five. The result is grouped by kind again,
    // and the two entries left over are why the marker shows.
    EXPECT_EQ(ShownKinds(),
              (QList<Kind>{Kind::Trophy, Kind::Pack, Kind::Pack, Kind::Collectible, Kind::Collectible}));
    EXPECT_EQ(panel->ItemsCount(), 5);
    StepTime(1s);
    EXPECT_TRUE(Sees("MoreItems"));
    // An unclaimed bundle carries no pack definitions: the panel looks them up, so that a single pack reads
    // its title and several read their count and title, each over its own art.
    for (const RedeemableItemViewDataPtr& item : panel->ShownItems()) {
        if (item->ItemType() == Kind::Pack) {
            ASSERT_TRUE(item->Pack()) << item->Id().toStdString();
            const QString title = item->Pack()->Title;
            // Expects pack-elite, with a count of 2, to read "2x" and its title, while a pack with
            // a count of 1 reads its bare title.
            EXPECT_TRUE(Sees(item->Count() > 1 ? QString("%1x %2").arg(item->Count()).arg(title) : title));
        }
    }
    EXPECT_FALSE(Sees("x1"));
    Screenshot("redemption/reward-panel");

    // The same panel is filled again, so this also checks that the five earlier items and the
    // marker are gone. The amount of 250 is the count of a single coin item, not 250 items.
    const auto coins = Await(panel->InitAsync(Bundle(R"({"coins": 250})")));
    ASSERT_TRUE(coins);
    ASSERT_EQ(coins->size(), 1);
    EXPECT_EQ(coins->first()->Count(), 250);
    EXPECT_EQ(panel->ItemsCount(), 1);
    StepTime(1s);
    EXPECT_FALSE(Sees("MoreItems"));
    EXPECT_TRUE(Sees("250"));
}

TEST_F(RewardPanel, AListKeepsTheCallersItemsInDisplayOrderAndItsCardModelsByPerKindIndex) {
    // The coin comes first here on purpose: the panel has to move it behind the cards, so a panel
    // that kept the given order would fail.
    RedeemableItemPanel::ItemList list{
        std::make_shared<RedeemableItemViewData>(Kind::Coin, 10),
        std::make_shared<RedeemableItemViewData>(Kind::Collectible, "card-1", 1),
        std::make_shared<RedeemableItemViewData>(Kind::Collectible, "card-2", 1)};
    ASSERT_TRUE(Await(panel->InitAsync(list, false, {}, {Lifetime::Forever(), [](int) {}})));
    // Cards come before coins in the display order, and each card item got its model.
    EXPECT_EQ(ShownKinds(), (QList<Kind>{Kind::Collectible, Kind::Collectible, Kind::Coin}));
    ASSERT_EQ(panel->CollectibleModels().size(), 2);
    EXPECT_EQ(panel->CollectibleModels().at(1)->Id(), "card-2");
    // The panel fills in the caller's own item objects. The list still holds card-2 at place 2,
    // although the panel shows it second, and that item now points to the same model as index 1
    // among the cards.
    EXPECT_EQ(list.at(2)->Collectible(), panel->CollectibleModels().at(1));
    StepTime(1s);
    Screenshot("redemption/reward-panel-list");

    ExpectProblem("Invalid redeemable!");
    EXPECT_FALSE(Await(panel->InitAsync(std::shared_ptr<const Redeemable>())));
    // A null bundle makes InitAsync answer with an empty result and leaves the three items from
    // before in place.
    EXPECT_EQ(panel->ItemsCount(), 3);
}

// A card names nothing under its picture, so its cell ends with the picture; an amount gets its line, whole.
TEST_F(RewardPanel, ACellIsAsTallAsWhatItShows) {
    // Looks the cells up anew on each call, because filling the panel again can change them.
    // Hidden cells are left out so that the number matches what a user sees.
    const auto cells = [] {
        QList<QQuickItem*> shown;
        for (QQuickItem* cell : Locator("RedeemableItem").In("Rewards").Matches()) {
            if (cell->isVisible()) {
                shown.append(cell);
            }
        }
        return shown;
    };
    // Searches inside one cell, since the same part names occur in its neighbours. It gives null
    // when the part is absent, and the callers below use the result directly, so the names must
    // match those in the cell template.
    const auto part = [](QQuickItem* cell, const char* name) {
        for (QQuickItem* item : Locator::ItemsOf(cell)) {
            if (item->objectName() == name) {
                return item;
            }
        }
        return static_cast<QQuickItem*>(nullptr);
    };
    QQuickItem* rewards = Locator("Rewards").Matches().value(0);
    ASSERT_TRUE(rewards);

    ASSERT_TRUE(Await(panel->InitAsync(Bundle(R"({"collectibles": {"card-1": 1, "card-2": 1}})"))));
    StepTime(1s);
    ASSERT_EQ(cells().size(), 2);
    for (QQuickItem* cell : cells()) {
        EXPECT_EQ(cell->height(), part(cell, "Picture")->height());
    }
    // With one row of equal cells the panel is exactly one cell high, so nothing is reserved for
    // amounts that no cell shows.
    EXPECT_EQ(rewards->height(), cells().first()->height());

    ASSERT_TRUE(Await(panel->InitAsync(Bundle(R"({"coins": 250, "collectibles": {"card-1": 1}})"))));
    StepTime(1s);
    ASSERT_EQ(cells().size(), 2);
    double tallest = 0;
    for (QQuickItem* cell : cells()) {
        QQuickItem* amount = part(cell, "Amount");
        // The coin cell has a visible amount and must be taller than its picture, with the line
        // ending inside the cell. The card cell has none and must end with its picture. Branching
        // on visibility avoids relying on the order of the cells.
        if (amount->isVisible()) {
            EXPECT_GT(cell->height(), part(cell, "Picture")->height());
            EXPECT_LE(amount->y() + amount->height(), cell->height());
        } else {
            EXPECT_EQ(cell->height(), part(cell, "Picture")->height());
        }
        tallest = std::max(tallest, cell->height());
    }
    // In a mixed row the tallest cell, the one with the amount, sets the height of the panel.
    EXPECT_EQ(rewards->height(), tallest);
    EXPECT_TRUE(Sees("250"));
}

TEST_F(RewardPanel, ACellKeepingAnEqualItemReportsItsNewPlaceAmongItsKind) {
    std::vector<std::pair<Kind, int>> removed;
    panel->RemoveItemSelected.Add(panel.Get(),
                                  [&](Kind kind, int index) { removed.emplace_back(kind, index); });
    // The remove buttons are turned on before the panel is filled, and the tap below needs them.
    panel->SetRemoveButtonVisible(true);
    const auto card = [](const char* id) {
        return std::make_shared<RedeemableItemViewData>(Kind::Collectible, id, 1);
    };
    ASSERT_TRUE(Await(panel->InitAsync({card("card-1"), card("card-2")}, false, {})));
    // The second cell keeps card-2, which is now the first card, after a trophy.
    ASSERT_TRUE(Await(panel->InitAsync(
        {std::make_shared<RedeemableItemViewData>(Kind::Trophy, "trophy-deal-maker", 1), card("card-2")},
        false, {})));
    ASSERT_EQ(ShownKinds(), (QList<Kind>{Kind::Trophy, Kind::Collectible}));
    StepTime(1s);
    // Nth counts from zero, so this is the button of the second cell, which holds card-2.
    Tap(Locator("Remove").Nth(1));
    // The index counts within the kind: the trophy before it does not count, so card-2 is at 0. In
    // the first list it was at 1, and a cell that held on to its old index would report that.
    EXPECT_EQ(removed, (std::vector<std::pair<Kind, int>>{{Kind::Collectible, 0}}));
}

TEST_F(RewardPanel, TwoPanelsAskingForTrophiesInOneFrameShareOneDefinitionsFind) {
    const Ref<SceneObject> canvas = Show(R"(Item { anchors.fill: parent
                  Backdrop {}
                  Column { anchors.centerIn: parent; width: parent.width; spacing: 32
                      RedeemableItemPanelTemplate { objectName: "First"; width: parent.width }
                      RedeemableItemPanelTemplate { objectName: "Second"; width: parent.width } } })");
    const Ref<RedeemableItemPanel> first =
        Resolve<RedeemableItemPanel>(canvas->FindDescendant("First").Get());
    const Ref<RedeemableItemPanel> second =
        Resolve<RedeemableItemPanel>(canvas->FindDescendant("Second").Get());
    ASSERT_TRUE(first && second);
    // A definition that is already cached would need no request, so the cache is emptied before
    // the requests are counted.
    Trophies::TrophyManager::Instance()->ClearCache();
    const QString findEndpoint = Trophies::TrophyService::FIND_TROPHY_DEFINITIONS_ENDPOINT;
    // Requests made earlier in the journey stay in the log, so the check below compares with this
    // number instead of expecting exactly one.
    const size_t before = Requests(findEndpoint).size();

    // Both calls start before either is awaited. Awaiting the first one here would let its find go
    // out alone, and there would be nothing to share.
    auto a = first->InitAsync(Bundle(R"({"trophies": ["trophy-contender"]})"));
    auto b = second->InitAsync(Bundle(R"({"trophies": ["trophy-champion"]})"));
    const auto shownA = Await(std::move(a));
    const auto shownB = Await(std::move(b));
    ASSERT_TRUE(shownA && shownB);
    ASSERT_EQ(shownA->size(), 1);
    ASSERT_EQ(shownB->size(), 1);
    ASSERT_TRUE(shownA->first()->Trophy() && shownB->first()->Trophy());
    EXPECT_EQ(shownA->first()->Trophy()->DefinitionId(), "trophy-contender");
    EXPECT_EQ(shownB->first()->Trophy()->DefinitionId(), "trophy-champion");

    const std::vector<SandboxRequest> finds = Requests(findEndpoint);
    ASSERT_EQ(finds.size(), before + 1);
    // The shared find lists the ids in the order the panels asked, and each panel still gets just
    // its own trophy out of the answer.
    EXPECT_EQ(finds.back().Json().at("filter_fields"),
              boost::json::parse(R"({"id": ["trophy-contender", "trophy-champion"]})"));
    StepTime(1s);
    Screenshot("redemption/reward-panels-trophies");
}

TEST_F(RewardPanel, ACardsCountShowsOnlyWhereTheCellTemplateAsksForCardTexts) {
    const char* cards = R"({"collectibles": {"card-1": 3, "card-2": 1}})";
    ASSERT_TRUE(Await(panel->InitAsync(Bundle(cards))));
    StepTime(1s);
    EXPECT_FALSE(Sees("x3"));

    // A second panel with its own cell template, filled with the same bundle as the first, so the
    // template's showText is the difference under test.
    const Ref<RedeemableItemPanel> counted = Resolve<RedeemableItemPanel>(Show(R"(Item { anchors.fill: parent
                  RedeemableItemPanelTemplate { objectName: "Cards"; anchors.centerIn: parent
                      panel.itemTemplate: RedeemableItemViewTemplate { showText: [3] } } })")
                                                                              ->FindDescendant("Cards")
                                                                              .Get());
    ASSERT_TRUE(counted);
    ASSERT_TRUE(Await(counted->InitAsync(Bundle(cards))));
    StepTime(1s);
    EXPECT_TRUE(Sees("x3"));
    // Even where card texts are on, a count of 1 is not written out; card-2 has that count.
    EXPECT_FALSE(Sees("x1"));
}

TEST_F(RewardPanel, TheOneLineSummaryHidesWhatABundleLacks) {
    const Ref<RedeemableView> summary = Find<RedeemableView>(Show(R"(Item { anchors.fill: parent
                  RedeemableSummaryTemplate { objectName: "Summary"; anchors.centerIn: parent } })")
                                                                 ->Find("Summary"));
    ASSERT_TRUE(summary);
    summary->Initialize(Bundle(R"({"coins": 5, "packs": {"pack-premier": 2, "pack-elite": 1}})").get());
    StepFrames();
    EXPECT_FALSE(Sees("SummaryGems"));
    EXPECT_EQ(TextOf("SummaryCoins"), "5");
    // The summary adds up the packs of all ids: 2 of pack-premier and 1 of pack-elite make 3.
    EXPECT_EQ(TextOf("SummaryPacks"), "x3");

    ExpectProblem("Trying to initialize with invalid redeemable");
    summary->Initialize(nullptr);
}

} // namespace
} // namespace Vexlin::Testing
