/*
 * Covers three separate parts of home: the order, equality and JSON reading of bulletins, the
 * button text chosen for a link, and the row of a claimable item. The bulletin tests work on plain
 * records and need no scene, while the other two run on ToolkitTest. The row's test is one
 * sequence on one row, so each step starts from what the step before it left behind.
 */
#include "core/localization/I2Loc.h"
#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/home/data/BulletinModel.h"
#include "features/home/presentation/older/OlderHomeViews.h"
#include "features/store/business/ArticleDeepLinkTextLookup.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/design/components/ButtonPresenter.h"

#include <algorithm>

namespace Vexlin::Testing {
namespace {

using Home::BulletinModel;

// Sets the id and time alone and leaves the other fields at their defaults, so records that share
// an id can differ only in their time.
BulletinModel::Bulletin Published(const QString& id, int at) {
    BulletinModel::Bulletin bulletin;
    bulletin.id = id;
    bulletin.publish_at = at;
    return bulletin;
}

TEST(Bulletins, SortNewestFirstAndAreOneByTheirIds) {
    QList<BulletinModel::Bulletin> bulletins{Published("a", 5), Published("b", 9), Published("c", 7)};
    std::sort(bulletins.begin(), bulletins.end(), BulletinModel::PublishedComparer());
    QList<int> order;
    for (const BulletinModel::Bulletin& bulletin : bulletins) {
        order.append(bulletin.publish_at);
    }
    EXPECT_EQ(order, (QList<int>{9, 7, 5}));
    // The ids differ but the times match, and the result is 0: the comparer breaks no ties by id,
    // so std::sort promises no order among bulletins of one time.
    EXPECT_EQ(BulletinModel::PublishedComparer().Compare(Published("x", 3), Published("y", 3)), 0);

    // Equality ignores the time, and the hashes must agree as well, or equal bulletins could land
    // in different buckets of a hash container.
    const BulletinModel::Bulletin first = Published("same", 1);
    const BulletinModel::Bulletin second = Published("same", 2);
    EXPECT_TRUE(first.Equals(&second));
    EXPECT_FALSE(first.Equals(nullptr));
    // After the sort above, the first entry is "b" with time 9, so this compares two different
    // ids.
    EXPECT_FALSE(first.Equals(&bulletins[0]));
    EXPECT_EQ(first.HashCode(), second.HashCode());
}

TEST(Bulletins, AStoredListReadsBackWithEveryFieldAsItCame) {
    // The value of exp is beyond 32 bits, the image name has to become an enum value, and mod is
    // free-form JSON that is written back compactly, hence the expected text without spaces.
    const auto stored = FromJson<BulletinModel::StoredBulletinsData>(QByteArray(R"({
        "bulletinUpdatedTimestamp": 1700000000,
        "bulletins": [{"id": "b-1", "title": "Welcome", "kind": "message", "gift": true, "publish_at": 42,
                       "exp": 1800000000000, "mod": {"any": [1, 2]}, "image": "bulletin-pack"}]})"));
    ASSERT_EQ(stored.bulletins.size(), 1);
    EXPECT_EQ(stored.bulletinUpdatedTimestamp, 1700000000);
    EXPECT_EQ(stored.bulletins[0].title, "Welcome");
    EXPECT_TRUE(stored.bulletins[0].gift);
    EXPECT_EQ(stored.bulletins[0].exp, 1800000000000LL);
    EXPECT_EQ(stored.bulletins[0].image, BulletinModel::ImageKind::Pack);
    EXPECT_EQ(ToJson(stored.bulletins[0].mod), R"({"any":[1,2]})");
    EXPECT_EQ(BulletinModel::BULLETIN_DATA_FILE_URL, "bulletins.data");
}

class ArticleLinkTexts : public ToolkitTest {};

TEST_F(ArticleLinkTexts, NameTheLinksRouteWhateverItsArgumentOrCaseAndViewOtherwise) {
    Store::ArticleDeepLinkTextLookup* const lookup = Store::ArticleDeepLinkTextLookup::Instance();
    struct Case {
        QString link;
        QString term;
    };
    // The part before a colon picks the term, in either case: "store:featured-pack" and "STORE"
    // give the same one. A web address, an unknown word and an empty link all fall back to
    // Common/VIEW.
    for (const Case& c : {
             Case{"store:featured-pack", "News/VIEW_STORE"},
             Case{"STORE", "News/VIEW_STORE"},
             Case{"crafting2", "News/VIEW_FUSION"},
             Case{"upgrades", "NavMenu/UPGRADES"},
             Case{"https://www.vexlin.test/news", "Common/VIEW"},
             Case{"somewhere", "Common/VIEW"},
             Case{"", "Common/VIEW"},
         }) {
        // The expectation goes through I2Loc too, so a reworded translation doesn't break the
        // test; the link is printed to tell which case failed.
        EXPECT_EQ(lookup->GetText(c.link), I2Loc::Get(c.term)) << c.link.toStdString();
    }
}

class ClaimItemViewTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The box starts hidden so that ShowMysteryBoxIcon has a visible effect to check.
        Show(R"(
            Item { objectName: "row"
                ClaimItemView { claimButton: claim; expirationText: expiry; mysteryBoxIcon: box; titleText: title }
                Text { id: title; objectName: "title" }
                PrimaryButton { id: claim; objectName: "claim"; term: "Common/Ok" }
                Text { id: expiry; objectName: "expiry" }
                Item { id: box; objectName: "box"; visible: false }
            })");
        row = Named<Home::ClaimItemView>("row");
    }

    Ref<Home::ClaimItemView> row;
};

TEST_F(ClaimItemViewTest, CountdownsShowOrHideTheExpiryAndTheBoxWaitsToBeClaimed) {
    const Ref<TextItem> expiry = Named<TextItem>("expiry");
    const Ref<ButtonPresenter> claim = Named<ButtonPresenter>("claim");

    // Zero hides the expiry and a positive count brings it back, as seconds turned into minutes:
    // 90 reads 1:30.
    row->SetCountDown(0);
    EXPECT_FALSE(Named("expiry")->IsActive());
    row->SetCountDown(90);
    EXPECT_TRUE(Named("expiry")->IsActive());
    EXPECT_EQ(expiry->Text(), I2Loc::Get("Common/Expires In") + " 1:30");

    // Here the countdown runs until the claim opens: the wording changes and the button stays
    // locked at 90, then zero hides the text and unlocks it.
    row->SetCountDownForMysteryBox(90);
    EXPECT_EQ(expiry->Text(), I2Loc::Get("Common/Can't Claim Yet") + " 1:30");
    EXPECT_FALSE(claim->IsInteractable());
    row->SetCountDownForMysteryBox(0);
    EXPECT_FALSE(Named("expiry")->IsActive());
    EXPECT_TRUE(claim->IsInteractable());

    row->ShowMysteryBoxIcon();
    EXPECT_TRUE(Named("box")->IsActive());
    row->SetTitle("Mystery box");
    EXPECT_EQ(Named<TextItem>("title")->Text(), "Mystery box");
}

} // namespace
} // namespace Vexlin::Testing
