/*
 * Checks the rules behind the upgrade screens by calling static and free functions on plain data,
 * with no scene, server or manager. Card supplies the collectibles for the token sums and the
 * confirmation rows; the other tests write their input in place. The tests share no state, so they
 * can run in any order. Most expectations compare whole lists or maps, so the order of keys and
 * rows is part of what is fixed here.
 */
#include "features/fusion/presentation/upgrades/UpgradeableSetSelectionPopupController.h"
#include "features/fusion/presentation/upgrades/UpgradeablesCollectionController.h"
#include "features/fusion/presentation/upgrades/UpgradeablesCollectionView.h"
#include "features/fusion/presentation/upgrades/UpgradeablesSortFilterPopupController.h"
#include "features/fusion/presentation/upgrades/UpgradingPopupController.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Upgradeables;
using Collectibles::CollectibleModel;
using Collectibles::CollectibleModelPtr;
using Controller = UpgradeablesCollectionController;
using SortFilter::TagSelections;

// Without a level the card gets no upgrade data at all, and cost and burn are ignored. An empty
// name falls back to the id, which suits tests that never look at names.
CollectibleModelPtr Card(const QString& id, std::optional<int> level, int cost, int burn,
                         const QString& name = {}) {
    auto dto = std::make_shared<Collectibles::UnopenableCollectibleDefinitionDTO>();
    dto->Id = id;
    dto->PrimaryName = name.isEmpty() ? id : name;
    if (level) {
        dto->UpgradeDto = std::make_shared<Collectibles::UpgradeAssociation>();
        dto->UpgradeDto->Level = *level;
        dto->UpgradeDto->TokenUpgradeCost = cost;
        dto->UpgradeDto->TokenBurnValue = burn;
        dto->UpgradeDto->SetId = "ascension";
    }
    return std::make_shared<CollectibleModel>(dto, "me");
}

TEST(UpgradesOpening, AGivenSetAndWaveReplaceTheSavedOnesOnlyWhenBothAreNew) {
    const struct {
        const char* setId;
        const char* variantId;
        bool replaces;
    } cases[] = {
        {"other", "other-base", true}, // both new
        {"saved", "saved-w2", false},  // only the wave differs
        {"other", "saved-w1", false},  // only the set differs
        {"saved", "saved-w1", false},  // the same pair
        {"other", "", true},           // another set, all its waves
        {"saved", "", false},          // the saved set's waves
        {"", "other-base", false},     // no set
    };
    for (const auto& given : cases) {
        // The saved pair stays the same for each row. An empty wave beside a new set still
        // replaces it, while an empty set replaces nothing.
        EXPECT_EQ(Controller::ReplacesSavedSet("saved", "saved-w1", given.setId, given.variantId),
                  given.replaces)
            << given.setId << " " << given.variantId;
    }
}

TEST(UpgradesFilter, RanksLimitTheLevelListsThatAreSentAndCounted) {
    // Rank 3 reaches the lists l2 and l3 but not l4, so "sticker" must vanish from both the filter
    // and the count.
    const TagSelections tags{
        {"r", {"3"}}, {"l2", {"verdant", "frost"}}, {"l3", {"steel"}}, {"l4", {"sticker"}}};
    const ValueMap filter = Controller::GenerateFilter("ascension", "wave-1-base", tags, false);
    // The last argument is false here, and is_final is absent; the call below passes true and gets
    // it. Set and wave appear because both ids are given.
    EXPECT_EQ(filter.Keys(),
              QStringList({"set_id", "variant_id", "upgradable", "level", "layer_combination"}));
    EXPECT_EQ(filter.At("level"), Value(ValueList{3}));
    // Each level keeps a list of its own inside the outer one, so the two values of l2 are not
    // mixed with the one of l3.
    const ValueList levels{QStringList{"verdant", "frost"}, QStringList{"steel"}};
    EXPECT_EQ(filter.At("layer_combination"), Value(ValueMap{{"has_combination", levels}}));
    // One rank, two values of l2 and one of l3 make 4; the value of l4 is left out.
    EXPECT_EQ(Controller::CountTagValues(tags), 1 + 2 + 1);

    // Without a rank every level list counts; a rank that is no number counts as none.
    const TagSelections unranked{{"r", {"top"}}, {"l2", {"verdant"}}, {"l5", {"vfx"}}, {"p", {"player-1"}}};
    // Empty ids leave out their keys instead of sending empty text, and the p tag comes out as
    // base_subject_id.
    const ValueMap open = Controller::GenerateFilter({}, {}, unranked, true);
    EXPECT_EQ(open.Keys(),
              QStringList({"upgradable", "is_final", "level", "base_subject_id", "layer_combination"}));
    // The level key stays, with an empty list, when no chosen rank can be read as a number.
    EXPECT_EQ(open.At("level"), Value(ValueList{}));
    EXPECT_EQ(open.At("layer_combination"),
              Value(ValueMap{{"has_combination", ValueList{QStringList{"verdant"}, QStringList{"vfx"}}}}));
    EXPECT_EQ(Controller::HighestRank(unranked), -1);
    // "top" is no usable rank but still counts as a chosen value, so r, l2, l5 and p give one
    // each.
    EXPECT_EQ(Controller::CountTagValues(unranked), 1 + 1 + 1 + 1);
    EXPECT_EQ(Controller::CountTagValues(std::nullopt), 0);
}

TEST(UpgradesSelection, TheSumIsTheModesTokensAndAnUnpayableUpgradeShowsAsLacking) {
    const Collection::CollectibleSelection chosen{{Card("a", 1, 15, 5), 2},
                                                  {Card("b", std::nullopt, 0, 0), 1}};
    // The number chosen multiplies the tokens: 2 x 15 to upgrade and, below, 2 x 5 to burn. The
    // card without a level adds nothing to either sum.
    EXPECT_EQ(UpgradeablesCollectionView::TokenSum(UpgradingType::UPGRADE, chosen), 30);
    EXPECT_EQ(UpgradeablesCollectionView::TokenSum(UpgradingType::BURN, chosen), 10);
    const QString lack = "<s>{0}</s>";
    // An upgrade of 30 against 100 stays plain, while 130 is put into the lacking format. With -1
    // to spend even 30 exceeds it. A burn ignores the limit, so its 130 stays plain.
    EXPECT_EQ(UpgradeablesCollectionView::SumText(UpgradingType::UPGRADE, 3, 30, 100, lack), "30");
    EXPECT_EQ(UpgradeablesCollectionView::SumText(UpgradingType::UPGRADE, 3, 130, 100, lack), "<s>130</s>");
    EXPECT_EQ(UpgradeablesCollectionView::SumText(UpgradingType::UPGRADE, 3, 30, -1, lack), "<s>30</s>");
    EXPECT_EQ(UpgradeablesCollectionView::SumText(UpgradingType::BURN, 3, 130, 100, lack), "130");
}

TEST(UpgradesConfirmation, RowsGoByLevelWithTheLevellessFirstAndTokensSignedByTheMode) {
    // The cards are given out of order on purpose: level 2 comes before level 1, and the card
    // without a level is third.
    const QList<CollectibleModelPtr> cards{Card("two", 2, 5, 3, "Zed"), Card("one", 1, 5, 3, "Amy"),
                                           Card("none", std::nullopt, 0, 0, "Bob"),
                                           Card("one-b", 1, 9, 1, "Cal")};
    const QList<UpgradeCollectibleInfo> upgrade =
        BuildUpgradeRows(UpgradingType::UPGRADE, cards, Color::White());
    // Four cards plus one heading for each of the levels 1 and 2. The card without a level has no
    // heading, so it sits at index 0. The size is asserted because the lines below index into the
    // list.
    ASSERT_EQ(upgrade.size(), 6);
    EXPECT_EQ(upgrade[0].Name, "Bob");
    EXPECT_EQ(upgrade[0].Tokens, 0);
    EXPECT_TRUE(upgrade[1].Title.startsWith("<b><u>") && upgrade[1].Title.contains("1"));
    EXPECT_EQ(upgrade[2].Name, "Cal") << "the costlier card of a level comes first";
    // Upgrading spends tokens, so the cost of 9 is shown as negative.
    EXPECT_EQ(upgrade[2].Tokens, -9);
    EXPECT_EQ(upgrade[3].Name, "Amy");
    EXPECT_TRUE(upgrade[4].Title.contains("2"));
    EXPECT_EQ(upgrade[5].Name, "Zed");

    const QList<UpgradeCollectibleInfo> burn = BuildUpgradeRows(UpgradingType::BURN, cards, Color::White());
    // Burning orders by burn value instead of cost: Amy's 3 beats Cal's 1, so the two swap places.
    // The tokens are gained and keep a positive sign.
    EXPECT_EQ(burn[2].Name, "Amy");
    EXPECT_EQ(burn[2].Tokens, 3);
    EXPECT_TRUE(BuildUpgradeRows(UpgradingType::BURN, {}, Color::White()).isEmpty());
}

TEST(UpgradesPickers, SortsAndWavesAreAsTheMenuAndTheSetList) {
    // Index 0 and an index beyond the menu, such as 7, both mean that no sort is sent.
    EXPECT_TRUE(UpgradeableSetSelectionController::SortsFor(0).isEmpty());
    EXPECT_EQ(UpgradeableSetSelectionController::SortsFor(1), ValueList({ValueMap{{"name", true}}}));
    EXPECT_EQ(UpgradeableSetSelectionController::SortsFor(3), ValueList({ValueMap{{"created_at", false}}}));
    EXPECT_TRUE(UpgradeableSetSelectionController::SortsFor(7).isEmpty());

    auto set = std::make_shared<Fusion::UpgradeableSetDTO>();
    set->collection_id = "ascension";
    set->waves = {{"Wave 1", "wave-1"}, {"Wave 2", "wave-2"}};
    const QList<IUpgradeableSetInfo::Wave> rows = UpgradableWaveSelectionPopupController::Rows(set);
    // Two waves of the set plus the row for all waves, which comes last. That row does not depend
    // on the set, so a null set still yields it alone.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].variant_id, "wave-2");
    EXPECT_EQ(rows[2].variant_id, UpgradableWaveSelectionPopupController::ALL_WAVES);
    EXPECT_EQ(UpgradableWaveSelectionPopupController::Rows(nullptr).size(), 1);
}

TEST(UpgradesSortFilterPopup, ALevelBlockWaitsForARankThatReachesItOrForNoRank) {
    SortFilter::UpgradeablesSortFilterData data;
    auto ranks = std::make_shared<SortFilter::CustomBlockData>();
    for (int rank = 1; rank <= 5; ++rank) {
        ranks->Options.append(std::make_shared<SortFilter::CustomOptionData>(
            rank, QString::number(rank), false, true, QString::number(rank)));
    }
    data.AddTags("r", ranks);
    // The pair with -1 stands for no rank chosen; the others name the ranks that open this block.
    // One match is enough.
    const QList<std::pair<QString, int>> level3{{"r", -1}, {"r", 3}, {"r", 4}, {"r", 5}};
    EXPECT_TRUE(TagBlockUsable(level3, data)) << "no rank chosen";
    // Options count from 0, so index 1 is rank 2 and index 3 is rank 4. The test keeps its pointer
    // to the block, and switching an option here changes what the data reports.
    ranks->Options[1]->Active = true;
    EXPECT_FALSE(TagBlockUsable(level3, data)) << "rank 2";
    // Rank 2 has to go off first, or two ranks would be active and the next check would not speak
    // for rank 4 alone.
    ranks->Options[1]->Active = false;
    ranks->Options[3]->Active = true;
    EXPECT_TRUE(TagBlockUsable(level3, data)) << "rank 4";
    // A block without conditions is usable whatever rank is active.
    EXPECT_TRUE(TagBlockUsable({}, data));
}

} // namespace
} // namespace Vexlin::Testing
