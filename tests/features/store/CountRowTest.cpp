/*
 * Checks one requirement row without the app around it. The first test sets the row's counts,
 * title, swatch and text directly. The second lets entries of different kinds fill the same row
 * through InitPanelItem, with NotingPanel supplying colours, images and articles and recording the
 * taps. As the row is reused, each entry must replace what the one before it left, including the
 * tap.
 */
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "features/store/presentation/counts/CollectibleCountItem.h"
#include "features/store/presentation/counts/CountPanelData.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/widgets/meters/ComplexMeter.h"

namespace Vexlin::Testing {
namespace {

using CountRowTest = EngineTest;

TEST_F(CountRowTest, ARowShowsItsCountsInTheirColourAndKeepsAWhiteSpaceTitle) {
    ShowWindow();
    const Ref<SceneObject> row = Instantiate("CollectibleCountItemTemplate { width: 1000 }");
    StepFrames();
    const Ref<Store::CollectibleCountItem> item = row->GetComponent<Store::CollectibleCountItem>();
    const Ref<TextItem> count = row->FindDescendant("RequirementCount")->GetComponent<TextItem>();
    const Ref<SceneObject> title = row->FindDescendant("RequirementTitle");

    // The empty title given here hides the title object; the row shows it again once Init brings a
    // text.
    item->Init(3, 5, QColor("#ff5555"), "");
    EXPECT_EQ(count->Text(), "3 / 5");
    EXPECT_EQ(QColor(count->GetColor()), QColor("#ff5555"));
    EXPECT_FALSE(title->IsActive());

    item->Init(5, 5, QColor("#55ff55"), "Gold cards");
    EXPECT_TRUE(title->IsActive());
    // Spaces neither replace the title nor hide it, unlike the empty title given to Init above.
    item->SetOptionalTitle("   ");
    EXPECT_EQ(title->GetComponent<TextItem>()->Text(), "Gold cards") << "white space alone changes nothing";

    item->SetParallelColor(QColor::fromRgbF(1, 0, 0, 0.2F));
    const Ref<Image> swatch = row->FindDescendant("ParallelSwatch")->GetComponent<Image>();
    // The colour was given with an alpha of 0.2, yet the swatch is drawn fully opaque.
    EXPECT_FLOAT_EQ(swatch->GetColor().a, 1);
    item->SetGenericText("Open any pack");
    Screenshot("store/count-row");

    item->Clear();
    // A cleared count is a single space, not an empty string.
    EXPECT_EQ(count->Text(), " ");
    EXPECT_FALSE(SceneObject::Of(swatch)->IsActive());
}

/// A panel that only notes what its rows ask of it.
struct NotingPanel : Store::ICollectibleCountPanel {
    // Met and unmet need clearly different colours, since the test reads from them how a row was
    // judged.
    QColor CollectibleCountMetColor() const override { return Qt::green; }
    QColor CollectibleCountNotMetColor() const override { return Qt::red; }
    const StringMap<QString>& ProductImages() const override { return images; }
    const StringMap<Articles::ArticleModelPtr>& ArticleModels() const override { return articles; }
    // Cards and trophies leave a fixed word and products leave their id, so the list tells both
    // the kind and the order of taps.
    void OnCollectibleTapped(const Ref<DisplayableItems::DisplayableItemController>&) override {
        taps.append("card");
    }
    void OnTrophyTapped(const Trophies::TrophyModelPtr&) override { taps.append("trophy"); }
    void OnProductTapped(const QString& id) override { taps.append(id); }
    Lifetime TapOwner() const override { return Lifetime::Forever(); }

    // Product ids mapped to image names; the one entry matches the product used in the test.
    StringMap<QString> images{{"bundle-1", "bundle_one"}};
    StringMap<Articles::ArticleModelPtr> articles;
    QStringList taps;
};

TEST_F(CountRowTest, EntriesColourTheirCountsAndTapOnlyWhereTheyMay) {
    // Without a picture fetch: this test has no server to fetch from.
    const Ref<SceneObject> row =
        Instantiate("CollectibleCountItemTemplate { width: 1000; controller.textureFetchAsync: null }");
    StepFrames();
    const Ref<Store::CollectibleCountItem> item = row->GetComponent<Store::CollectibleCountItem>();
    const Ref<TextItem> count = row->FindDescendant("RequirementCount")->GetComponent<TextItem>();
    const Ref<Button> picture = row->FindDescendant("RequirementPicture")->GetComponent<Button>();
    // Passed by reference to each InitPanelItem, so it has to live for as long as the picture may
    // be clicked.
    NotingPanel panel;

    Store::ProductCountPanelData product;
    product.ItemId = "bundle-1";
    product.CurrentCount = 0;
    product.TotalCount = 1;
    product.EnableTapToProductDetails = false;
    product.InitPanelItem(*item, 0, panel);
    EXPECT_EQ(count->Text(), "0 / 1");
    EXPECT_EQ(QColor(count->GetColor()), QColor(Qt::red));
    // The click goes through the real button, but with EnableTapToProductDetails off nothing may
    // reach the panel.
    picture->Click();
    EXPECT_TRUE(panel.taps.isEmpty());

    product.EnableTapToProductDetails = true;
    // 1 of 1 meets the requirement, so the same entry turns from red to green.
    product.CurrentCount = 1;
    product.InitPanelItem(*item, 0, panel);
    EXPECT_EQ(QColor(count->GetColor()), QColor(Qt::green));
    picture->Click();
    EXPECT_EQ(panel.taps, QStringList{"bundle-1"});

    // No card factory here, so no card view: the row shows its counts alone.
    auto definition = std::make_shared<Collectibles::UnopenableCollectibleDefinitionDTO>();
    definition->Id = "card-7";
    // CurrentCount is not set on the card entry, so the row takes the 3 from here. 3 of 5 is still
    // unmet and stays red.
    definition->OwnedCount = 3;
    Store::CollectibleCountPanelData card;
    card.CollectibleModel = std::make_shared<Collectibles::CollectibleModel>(definition, "me");
    card.TotalCount = 5;
    card.InitPanelItem(*item, 0, panel);
    EXPECT_EQ(count->Text(), "3 / 5") << "the owned count stands in before the row is drawn";
    EXPECT_EQ(QColor(count->GetColor()), QColor(Qt::red));

    Store::CollectibleCountPanelData parallel;
    parallel.ParallelId = "no-such-parallel";
    parallel.TotalCount = 5;
    // An unknown parallel is reported as a problem, but the row is filled all the same.
    ExpectProblem("Failed to get Parallel Model by 'no-such-parallel' ID");
    parallel.InitPanelItem(*item, 0, panel);
    EXPECT_EQ(count->Text(), "-1 / 5") << "a parallel row has no count of its own to stand in";

    // An article to comment on is titled from the panel's load; one that the load missed has no title, and
    // its tap opens nothing.
    auto article = std::make_shared<Articles::ArticleData>();
    article->Id = "article-1";
    article->Title = "The new season is here";
    // The key has to equal the entry's ItemId, by which the article is found.
    panel.articles.Set("article-1", std::make_shared<Articles::ArticleModel>(article));
    const Ref<SceneObject> title = row->FindDescendant("RequirementTitle");
    Store::CommentCountPanelData comment;
    comment.ItemId = "article-1";
    comment.CurrentCount = 0;
    comment.TotalCount = 1;
    comment.InitPanelItem(*item, 0, panel);
    EXPECT_EQ(count->Text(), "0 / 1");
    ASSERT_TRUE(title->IsActive());
    EXPECT_EQ(title->GetComponent<TextItem>()->Text(), "The new season is here");
    // The entry keeps the article it found. When the same entry is filled again for an unknown id,
    // this must be emptied, or the old article would remain attached to it.
    ASSERT_TRUE(comment.model);
    comment.ItemId = "article-gone";
    comment.InitPanelItem(*item, 0, panel);
    EXPECT_FALSE(title->IsActive());
    EXPECT_FALSE(comment.model);
    picture->Click();
    // The one tap recorded is still the product's from earlier, so the last click added nothing.
    EXPECT_EQ(panel.taps, QStringList{"bundle-1"});
}

} // namespace
} // namespace Vexlin::Testing
