/*
 * Builds catalogues in memory with BuildCatalogue and checks the rules that hold between their
 * cards, sets, packs, teams and players, one rule or group of rules to a test. The tests share no
 * state: each builds what it needs, for the default edition, for a named one or for a requested
 * card count. Two of them pin content by comparing a SHA-1 digest of a text made from the
 * catalogue with a stored value, and Fingerprint makes that text for a whole catalogue. The last
 * test walks the editions side by side and compares ids, structure and names.
 */
#include "sandbox/catalogue/Catalogue.h"

#include <QCryptographicHash>
#include <QSet>

#include <gtest/gtest.h>

namespace Vexlin::Sandbox {
namespace {

/// Everything a stored collection or a test can name about a catalogue, as one text to compare.
QString Fingerprint(const Catalogue& catalogue) {
    // The text follows the order of the containers, so moving an entry changes the result as much
    // as renaming one. Waves, variants, upgrades and award marks are left out, so a change there
    // does not show in the digest below.
    QStringList lines;
    for (const League& league : catalogue.leagues) {
        // The arg call with three strings fills %1 to %3 in one pass, and the next arg fills the
        // lowest marker left, %4.
        lines << QString("%1|%2|%3|%4").arg(league.id, league.name, league.shortName).arg(league.color);
    }
    for (const Team& team : catalogue.teams) {
        // Emblem and kit go in as the numbers of their enumerators, so inserting an enumerator in
        // the middle of either enum changes the digest even where no team was edited.
        lines << QString("%1|%2|%3|%4|%5|%6|%7")
                     .arg(team.id, team.leagueId, team.Name())
                     .arg(team.color)
                     .arg(team.secondColor)
                     .arg(static_cast<int>(team.emblem))
                     .arg(static_cast<int>(team.kit));
    }
    for (const Designation& designation : catalogue.designations) {
        lines << designation.id + '|' + designation.name + '|' + designation.abbreviation;
    }
    for (const Player& player : catalogue.players) {
        lines << QStringList{player.id,     player.firstName,     player.lastName,
                             player.teamId, player.designationId, player.biography}
                     .join('|');
        lines << QString("%1 %2 %3 %4 %5 %6")
                     .arg(player.number)
                     .arg(player.games)
                     .arg(player.goals)
                     .arg(player.assists)
                     .arg(player.points)
                     .arg(player.ranking);
    }
    for (const CardSet& set : catalogue.sets) {
        lines
            << QString("%1|%2|%3|%4|%5").arg(set.id, set.name, set.description).arg(set.year).arg(set.color);
    }
    for (const Card& card : catalogue.cards) {
        // The + binds tighter than <<, so the joined strings and the two numbers become one line
        // of the list, not two.
        lines << QStringList{card.id,          card.internalName,  card.identifier,
                             card.primaryName, card.secondaryName, card.biography,
                             card.playerId,    card.teamId,        card.parallelId,
                             card.variantId,   card.availability}
                         .join('|') +
                     QString("|%1|%2").arg(card.printedCount).arg(card.checklistNumber);
    }
    for (const Pack& pack : catalogue.packs) {
        // The card ids keep their order within the pack, while the odds count only by how many
        // entries there are: a changed probability leaves this text as it was.
        lines << QStringList{pack.id, pack.name, pack.description, pack.setId, pack.coverPlayerId}.join('|') +
                     QString("|%1|%2|%3|%4")
                         .arg(pack.color)
                         .arg(pack.coinPrice)
                         .arg(pack.cardIds.join(','))
                         .arg(pack.odds.size());
    }
    for (const Avatar& avatar : catalogue.avatars) {
        lines << avatar.id + '|' + avatar.name;
    }
    return lines.join('\n');
}

TEST(Catalogue, EveryCardIsInExactlyOneVariantAndRefersToWhatExists) {
    const Catalogue catalogue = BuildCatalogue();
    // A list rather than a set, since a card listed by two variants has to stay visible as a
    // duplicate until the end.
    QStringList listed;
    for (const CardSet& set : catalogue.sets) {
        for (const Wave& wave : set.waves) {
            for (const Variant& variant : wave.variants) {
                EXPECT_FALSE(variant.cardIds.isEmpty());
                EXPECT_TRUE(variant.awardCardId.isEmpty() || catalogue.cards.At(variant.awardCardId).isAward);
                for (const QString& id : variant.cardIds) {
                    const Card& card = catalogue.cards.At(id);
                    // The card repeats the ids of the set, wave and variant that list it, and the
                    // two directions have to agree.
                    EXPECT_TRUE(card.setId == set.id && card.waveId == wave.id &&
                                card.variantId == variant.id);
                    EXPECT_TRUE(catalogue.teams.Find(card.teamId) &&
                                catalogue.designs.Find(card.backDesignId));
                    listed.append(id);
                }
            }
        }
    }
    // removeDuplicates returns how many entries it took out, so 0 means that no card was listed
    // twice. With that, equal sizes below mean that no card of the catalogue is left without a
    // variant.
    EXPECT_EQ(listed.removeDuplicates(), 0);
    EXPECT_EQ(listed.size(), std::ssize(catalogue.cards));
    // Leaves room for 610 to 670 cards, so small changes to the sets do not break the test but the
    // loss of a whole group does.
    EXPECT_NEAR(listed.size(), 640, 30);
}

// A card that says it is for sale leads to the store, which offers it only in a pack that can bring it; the
// higher levels of an upgradeable card come from upgrading alone, so they are not for sale.
TEST(Catalogue, EveryCardForSaleCanComeInAPack) {
    const Catalogue catalogue = BuildCatalogue();
    QSet<QString> packed;
    for (const Pack& pack : catalogue.packs) {
        // The packs are gathered before any card is looked at, because one pack that holds the
        // card is enough.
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
        // A final card has no next cards, and a card that is not final has at least one.
        EXPECT_EQ(card.upgrade->isFinal, card.upgrade->nextCardIds.isEmpty());
        // Starts again for each card: its first next card must end in a layer of rarity 1000, its
        // second in one of 2000, and so on. The order of nextCardIds therefore carries meaning.
        int rarity = 0;
        for (const QString& id : card.upgrade->nextCardIds) {
            const Card& next = catalogue.cards.At(id);
            rarity += 1000;
            EXPECT_EQ(next.playerId, card.playerId);
            // value() throws when the next card has no upgrade of its own, which fails the test as
            // well.
            EXPECT_EQ(next.upgrade.value().level, card.upgrade->level + 1);
            EXPECT_EQ(next.upgrade.value().layers.back().rarity, rarity);
            ++upgrades;
        }
    }
    // Without this the test would pass on a catalogue that has no upgrades at all.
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
            // remove is true only while the parallel is still in the set, so this fails both for
            // odds on a parallel that the pack lacks and for a second entry on the same parallel.
            // What remains afterwards are parallels without odds, which the check after the loop
            // rejects.
            EXPECT_TRUE(held.remove(entry.parallelId));
            total += entry.odds;
        }
        EXPECT_TRUE(held.isEmpty());
        // The odds are summed as doubles, so their total may miss 1 by a rounding error.
        EXPECT_NEAR(total, 1, 1e-9);
    }
}

TEST(Catalogue, ALargerOneHasExactlyItsSizeAndStartsWithTheSameCards) {
    const Catalogue standard = BuildCatalogue();
    EXPECT_EQ(BuildCatalogue("zezezuve", 1001).cards.size(), 1001);

    // A request above the limit is cut to MaxCardCount instead of being refused.
    const Catalogue largest = BuildCatalogue("zezezuve", 5'000'000);
    EXPECT_EQ(largest.cards.size(), Catalogue::MaxCardCount);
    for (const Card& card : standard.cards) {
        // The standard catalogue is built without naming an edition, so this also needs the
        // default to give the same names as "zezezuve".
        EXPECT_EQ(largest.cards.At(card.id).internalName, card.internalName);
        EXPECT_EQ(largest.cards.At(card.id).printedCount, card.printedCount);
    }
}

// Stored collections and every test of the first edition name its cards, teams and packs: its catalogue is
// the one that there was before editions had catalogues of their own.
TEST(Catalogue, TheFirstEditionKeepsEveryNameNumberAndId) {
    // One digest stands for every field that Fingerprint writes. When it differs, the digest does
    // not tell which field moved, so compare the two texts to find it.
    const QByteArray hash =
        QCryptographicHash::hash(Fingerprint(BuildCatalogue("zezezuve")).toUtf8(), QCryptographicHash::Sha1);
    EXPECT_EQ(hash.toHex(), "d88d7425c31302efefc0766a20542999d8d7fa32");
    // An unknown edition name gives the first edition's catalogue rather than an empty one.
    EXPECT_EQ(Fingerprint(BuildCatalogue("no such edition")), Fingerprint(BuildCatalogue("zezezuve")));
}

// In Soccer, "FC Dantrel" signed six players from six other clubs, whose cards it shows in a frame of its
// own. Every card keeps its id, name and number; only the club and its story change for the six.
TEST(Catalogue, SoccersFcDantrelPlaysSixPlayersAndEveryCardKeepsItsName) {
    const Catalogue catalogue = BuildCatalogue("soccer");
    const Team& club = catalogue.teams.At("dantrel");
    EXPECT_EQ(club.Name(), "FC Dantrel");
    // Twelve clubs and FC Dantrel, which is why the former club below is found modulo 12.
    EXPECT_EQ(catalogue.teams.size(), 13u);
    QStringList signings;
    QStringList names;
    QSet<QString> formerClubs;
    for (const Player& player : catalogue.players) {
        if (player.teamId == club.id) {
            signings.append(player.id);
            EXPECT_TRUE(player.biography.contains(" for FC Dantrel since ")) << qPrintable(player.biography);
            // mid(7) drops "player-". For player-18 that leaves 18, and (18 - 1) % 12 is 5, the
            // sixth team. The six signings give the indexes 4 to 9, so six different clubs lose
            // one player each.
            formerClubs.insert(catalogue.teams[(player.id.mid(7).toInt() - 1) % 12].id);
        }
    }
    EXPECT_EQ(signings,
              QStringList({"player-5", "player-18", "player-31", "player-44", "player-57", "player-70"}));
    EXPECT_EQ(formerClubs.size(), 6);
    int clubCards = 0;
    for (const Card& card : catalogue.cards) {
        // Only id, name and identifier go into this digest, since the club of a card is what is
        // allowed to change here.
        names << card.id + '|' + card.internalName + '|' + card.identifier;
        clubCards += card.teamId == club.id ? 1 : 0;
    }
    EXPECT_GT(clubCards, 20);
    const QByteArray hash = QCryptographicHash::hash(names.join('\n').toUtf8(), QCryptographicHash::Sha1);
    EXPECT_EQ(hash.toHex(), "2ebd1b0ffe3a48b53b2385dcaeabddf4399224a0");
    for (const QString& edition : EditionNames()) {
        EXPECT_EQ(BuildCatalogue(edition).teams.Find("dantrel") != nullptr, edition == "soccer");
    }
}

// Each edition has the same ids in the same places, so that a seed or a rule that names a card means the same
// kind of card everywhere, but its own names: no team, player, set or pack name of one edition is another's.
TEST(Catalogue, EveryEditionHasTheSameShapeAndNamesOfItsOwn) {
    const Catalogue first = BuildCatalogue("zezezuve");
    // Shared by all the editions in the loop, so a name is compared with those of each edition
    // before it. Two teams with one name inside a single edition fail too.
    QSet<QString> seen;
    for (const QString& edition : EditionNames()) {
        const Catalogue catalogue = BuildCatalogue(edition);
        SCOPED_TRACE(edition.toStdString());
        EXPECT_EQ(catalogue.brand.edition, edition);
        // Stops the test here if the sizes differ, before cards are looked up by the ids of the
        // first edition.
        ASSERT_EQ(catalogue.cards.size(), first.cards.size());
        ASSERT_EQ(catalogue.players.size(), first.players.size());
        for (const Card& card : first.cards) {
            const Card& same = catalogue.cards.At(card.id);
            EXPECT_TRUE(same.setId == card.setId && same.variantId == card.variantId &&
                        same.playerId == card.playerId && same.parallelId == card.parallelId &&
                        same.designationId == card.designationId && same.isAward == card.isAward &&
                        same.upgrade.has_value() == card.upgrade.has_value())
                << qPrintable(card.id);
        }
        for (const Pack& pack : first.packs) {
            // Compares the lists in order, so the same cards in another order fail.
            EXPECT_EQ(catalogue.packs.At(pack.id).cardIds, pack.cardIds);
        }
        for (const Team& team : catalogue.teams) {
            EXPECT_FALSE(seen.contains(team.Name())) << qPrintable(team.Name() + " in " + edition);
            seen.insert(team.Name());
        }
        const Player& star = catalogue.players.At("player-1");
        EXPECT_FALSE(seen.contains(star.firstName + ' ' + star.lastName)) << qPrintable(edition);
        seen.insert(star.firstName + ' ' + star.lastName);
        // The "set " in front keeps set names apart from the team and player names in the same
        // collection, so a set may share its name with a team.
        EXPECT_FALSE(seen.contains("set " + catalogue.sets.At("premier").name)) << qPrintable(edition);
        seen.insert("set " + catalogue.sets.At("premier").name);
    }
}

} // namespace
} // namespace Vexlin::Sandbox
