#include "sandbox/catalogue/Catalogue.h"

#include <QSet>

#include <gtest/gtest.h>

namespace Vexlin::Sandbox {
namespace {

TEST(Catalogue, EveryCardIsInExactlyOneVariantAndRefersToWhatExists) {
    const Catalogue catalogue = BuildCatalogue();
    QStringList listed;
    for (const CardSet& set : catalogue.sets) {
        for (const Wave& wave : set.waves) {
            for (const Variant& variant : wave.variants) {
                EXPECT_FALSE(variant.cardIds.isEmpty());
                EXPECT_TRUE(variant.awardCardId.isEmpty() || catalogue.cards.At(variant.awardCardId).isAward);
                for (const QString& id : variant.cardIds) {
                    const Card& card = catalogue.cards.At(id);
                    EXPECT_TRUE(card.setId == set.id && card.waveId == wave.id &&
                                card.variantId == variant.id);
                    EXPECT_TRUE(catalogue.teams.Find(card.teamId) &&
                                catalogue.designs.Find(card.backDesignId));
                    listed.append(id);
                }
            }
        }
    }
    EXPECT_EQ(listed.removeDuplicates(), 0);
    EXPECT_EQ(listed.size(), std::ssize(catalogue.cards));
    EXPECT_NEAR(listed.size(), 640, 30);
}

// A card that says it is for sale leads to the store, which offers it only in a pack that can bring it; the
// higher levels of an upgradeable card come from upgrading alone, so they are not for sale.
TEST(Catalogue, EveryCardForSaleCanComeInAPack) {
    const Catalogue catalogue = BuildCatalogue();
    QSet<QString> packed;
    for (const Pack& pack : catalogue.packs) {
        packed.unite(QSet<QString>(pack.cardIds.begin(), pack.cardIds.end()));
    }
    for (const Card& card : catalogue.cards) {
        if (card.availability == "for_sale") {
            EXPECT_TRUE(packed.contains(card.id)) << qPrintable(card.id + " of " + card.setId);
        }
    }
}

TEST(Catalogue, AnUpgradeKeepsThePlayerAndAddsTheTraitOfItsPlace) {
    const Catalogue catalogue = BuildCatalogue();
    int upgrades = 0;
    for (const Card& card : catalogue.cards) {
        if (!card.upgrade) {
            continue;
        }
        EXPECT_EQ(card.upgrade->isFinal, card.upgrade->nextCardIds.isEmpty());
        int rarity = 0;
        for (const QString& id : card.upgrade->nextCardIds) {
            const Card& next = catalogue.cards.At(id);
            rarity += 1000;
            EXPECT_EQ(next.playerId, card.playerId);
            EXPECT_EQ(next.upgrade.value().level, card.upgrade->level + 1);
            EXPECT_EQ(next.upgrade.value().layers.back().rarity, rarity);
            ++upgrades;
        }
    }
    EXPECT_GT(upgrades, 0);
}

TEST(Catalogue, APackHoldsCardsOfEveryParallelThatItGivesOddsFor) {
    const Catalogue catalogue = BuildCatalogue();
    for (const Pack& pack : catalogue.packs) {
        QSet<QString> held;
        for (const QString& id : pack.cardIds) {
            held.insert(catalogue.cards.At(id).parallelId);
        }
        double total = 0;
        for (const ParallelOdds& entry : pack.odds) {
            EXPECT_TRUE(held.remove(entry.parallelId));
            total += entry.odds;
        }
        EXPECT_TRUE(held.isEmpty());
        EXPECT_NEAR(total, 1, 1e-9);
    }
}

TEST(Catalogue, ALargerOneHasExactlyItsSizeAndStartsWithTheSameCards) {
    const Catalogue standard = BuildCatalogue();
    EXPECT_EQ(BuildCatalogue(1001).cards.size(), 1001);

    const Catalogue largest = BuildCatalogue(5'000'000);
    EXPECT_EQ(largest.cards.size(), Catalogue::MaxCardCount);
    for (const Card& card : standard.cards) {
        EXPECT_EQ(largest.cards.At(card.id).internalName, card.internalName);
        EXPECT_EQ(largest.cards.At(card.id).printedCount, card.printedCount);
    }
}

} // namespace
} // namespace Vexlin::Sandbox
