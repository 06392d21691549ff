/*
 * Exercises the edit buffer laid over a received collection: cards are added, removed or featured
 * and the name changed, and the list, counts and change flags are read back. Tests start from the
 * same three-card record through Received(), so the expected numbers all derive from it. Edits
 * that cancel out must leave the buffer indistinguishable from the received state, which
 * ExpectReceived() checks in one place.
 */
#include "features/curated/business/EditableCollectionDetailedInfo.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Curated;
using Collectibles::CollectibleModel;

// Builds a new model on every call, so two Card("b") share no pointer. The tests thus depend on
// the buffer matching cards by id.
CollectibleModelPtr Card(const QString& id, int owned = 1) {
    auto dto = std::make_shared<Collectibles::UnopenableCollectibleDefinitionDTO>();
    dto->Id = id;
    dto->OwnedCount = owned;
    return std::make_shared<CollectibleModel>(dto, "me");
}

/// "Keepers": a, b and c, of which the user owns two, with a featured.
EditableCollectionDetailedInfo Received() {
    // The ids are in a deliberate order, because the tests compare whole lists. The counts are set
    // by hand and have to agree with the three ids.
    DetailedCollectionDefinition record;
    record.id = "keepers";
    record.name = "Keepers";
    record.featured = "a";
    record.collectible_definition_ids = QStringList{"a", "b", "c"};
    record.total_count = 3;
    record.owned_count = 2;
    record.max_collectibles_per_cc = 10;
    return EditableCollectionDetailedInfo(CuratedCollectionsService::MakeDetailedInfo(record));
}

// Checks the derived list and totals as well as the flag, so an undo that clears HasChanges() but
// leaves a card misplaced or miscounted still fails.
void ExpectReceived(const EditableCollectionDetailedInfo& buffer) {
    EXPECT_FALSE(buffer.HasChanges());
    EXPECT_EQ(buffer.Name(), "Keepers");
    EXPECT_EQ(buffer.FeaturedCollectibleId(), "a");
    EXPECT_EQ(buffer.CollectibleIdList(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(buffer.TotalCount(), 3);
    EXPECT_EQ(buffer.OwnedCount(), 2);
}

TEST(EditableCollection, AddingAndRemovingUndoEachOther) {
    EditableCollectionDetailedInfo buffer = Received();
    const CollectibleModelPtr d = Card("d");
    EXPECT_EQ(buffer.AddCollectibles({Card("b")}), 0);
    // Only d counts. The null pointer and the card with an empty id are skipped without spoiling
    // the rest of the batch.
    EXPECT_EQ(buffer.AddCollectibles({d, nullptr, Card("")}), 1);
    EXPECT_EQ(buffer.AddCollectibles({d}), 0);
    EXPECT_EQ(buffer.RemoveCollectibles({d}), 1);
    EXPECT_EQ(buffer.RemoveCollectibles({Card("b")}), 1);
    EXPECT_EQ(buffer.RemoveCollectibles({Card("b"), Card("elsewhere")}), 0);
    // Adding b back cancels its removal instead of appending it, so the order is a, b, c again and
    // not a, c, b.
    EXPECT_EQ(buffer.AddCollectibles({Card("b")}), 1);
    ExpectReceived(buffer);
}

TEST(EditableCollection, TheEditedListKeepsTheReceivedOrderThenTheAddedOnes) {
    EditableCollectionDetailedInfo buffer = Received();
    EXPECT_EQ(buffer.RemoveCollectibles({Card("b")}), 1);
    // The two are given as f then e, out of alphabetical order, to show that additions keep the
    // order they came in.
    EXPECT_EQ(buffer.AddCollectibles({Card("f", 0), Card("e", 3)}), 2);
    EXPECT_EQ(buffer.CollectibleIdList(), (QStringList{"a", "c", "f", "e"}));
    EXPECT_EQ(buffer.AddedCollectibleModels().Keys(), (QStringList{"f", "e"}));
    // Three received, less b, plus f and e: 3 - 1 + 2 = 4.
    EXPECT_EQ(buffer.TotalCount(), 4);
    // One owned card went, one owned came.
    EXPECT_EQ(buffer.OwnedCount(), 2);
    EXPECT_TRUE(buffer.HasCollectiblesChanges());

    buffer.DiscardChanges();
    ExpectReceived(buffer);
}

TEST(EditableCollection, AFeaturedCardIsAlwaysInTheList) {
    EditableCollectionDetailedInfo buffer = Received();
    // The first half of the pair says whether the featured card changed, the second whether the
    // card list changed with it. Choosing a again changes neither.
    EXPECT_EQ(buffer.SetFeaturedCollectibleId(Card("a")), std::pair(false, false));
    EXPECT_EQ(buffer.SetFeaturedCollectibleId(Card("b")), std::pair(true, false));
    EXPECT_EQ(buffer.SetFeaturedCollectibleId(Card("a")), std::pair(true, false));
    EXPECT_FALSE(buffer.HasChanges());

    // One from outside joins the list, last.
    EXPECT_EQ(buffer.SetFeaturedCollectibleId(Card("z")), std::pair(true, true));
    EXPECT_EQ(buffer.CollectibleIdList()->last(), "z");

    // Removing the featured card leaves none; the received one chosen again comes back out of the removals.
    EditableCollectionDetailedInfo removed = Received();
    EXPECT_EQ(removed.RemoveCollectibles({Card("a")}), 1);
    EXPECT_TRUE(removed.FeaturedCollectibleId().isNull());
    EXPECT_TRUE(removed.HasChanges());
    // Both halves are true because a returns to the list as well as becoming featured. It goes
    // back to its received place, which is why ExpectReceived() holds below.
    EXPECT_EQ(removed.SetFeaturedCollectibleId(Card("a")), std::pair(true, true));
    EXPECT_TRUE(removed.RemovedCollectibleModels().IsEmpty());
    ExpectReceived(removed);

    // An added card that is featured and then taken out again takes the featured card with it.
    EditableCollectionDetailedInfo added = Received();
    // Featuring y is what puts it among the additions. Removing it must therefore clear two
    // things, the addition and the featured id.
    added.SetFeaturedCollectibleId(Card("y"));
    EXPECT_EQ(added.RemoveCollectibles({Card("y")}), 1);
    EXPECT_TRUE(added.FeaturedCollectibleId().isNull());
    EXPECT_TRUE(added.AddedCollectibleModels().IsEmpty());
}

TEST(EditableCollection, ARenameAloneLeavesTheCardsAsReceived) {
    EditableCollectionDetailedInfo buffer = Received();
    // SetName reports whether the name differs from the current one, not from the received one:
    // the second "Goalies" gives false, while going back to "Keepers" gives true.
    EXPECT_FALSE(buffer.SetName("Keepers"));
    EXPECT_TRUE(buffer.SetName("Goalies"));
    EXPECT_FALSE(buffer.SetName("Goalies"));
    EXPECT_TRUE(buffer.HasChanges());
    EXPECT_FALSE(buffer.HasCollectiblesChanges());
    EXPECT_EQ(buffer.Name(), "Goalies");
    EXPECT_EQ(buffer.CollectibleIdList(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(buffer.TotalCount(), 3);
    EXPECT_EQ(buffer.OwnedCount(), 2);
    EXPECT_TRUE(buffer.SetName("Keepers"));
    ExpectReceived(buffer);

    EXPECT_TRUE(buffer.SetLiked(true));
    // The like is read back from the original value, unlike the name, which is read from the
    // buffer itself.
    EXPECT_EQ(buffer.OriginalValue()->LikeCount(), 1);
    EXPECT_EQ(buffer.MaxCount(), 10);
}

} // namespace
} // namespace Vexlin::Testing
