/*
 * Loads products into a panel with a reward carousel and checks where the product summary appears,
 * what an empty bundle shows and which cell is selected. A test calls ShowPanel first, which
 * builds the scene and finds the panel and carousel, then Load, which fills them and steps frames
 * before anything is read. Both the panel and each cell carry a summary, so the tests look at the
 * two kinds separately.
 */
#include "features/home/presentation/dpm/ProductRedeemableItemPanel.h"
#include "engine/records/Json.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin::Testing {
namespace {

using Home::ProductRedeemableItemPanel;
using Store::Product;
using Store::ProductData;
using Store::ProductPtr;

/// A panel whose cells each carry a reward view with a summary of its own, beside the panel's own summary.
class ProductRedeemableItemPanelTest : public ToolkitTest {
protected:
    // The flag is written into the scene's text as true or false, so it is fixed once the scene is
    // built; another value needs another call. Three cells of 300 with two gaps of 10 take 920 of
    // the 1000 available.
    void ShowPanel(bool headerAtTheEnd) {
        Show(QString(R"(
            Item { width: 1000; height: 600
                Item { objectName: "panel"
                    ProductRedeemableItemPanel { myScrollView: carousel; productScrollHeader: ownSummary
                        itemsRoot: items; showHeaderAtTheEnd: %1 } }
                Item { id: ownSummary; objectName: "ownSummary"; DPMProductScrollHeader {} }
                Item { id: items; objectName: "items"; width: 1000; height: 300
                    SnapScrollView { id: carousel; objectName: "carousel"; anchors.fill: parent; spacing: 10
                        cellTemplate: Component { SnapScrollCell { width: 300; height: 300
                            ProductRedeemableItemView { productScrollHeader: cellSummary }
                            Item { id: cellSummary; objectName: "cellSummary"; DPMProductScrollHeader {} } } } } }
            })")
                 .arg(headerAtTheEnd ? "true" : "false"));
        panel = Named<ProductRedeemableItemPanel>("panel");
        carousel = Named<SnapScrollView>("carousel");
    }

    // The argument is pasted in as raw JSON, so it must be a valid value such as {"coins": 500}.
    // The product has exactly one store item, the one Load passes on.
    static ProductPtr ProductOf(const QString& redeemable) {
        return std::make_shared<Product>(
            FromJson<ProductData>(
                QString(R"({"id": "offer", "store_items": [{"id": "tier", "redeemable": %1}]})")
                    .arg(redeemable)
                    .toUtf8()),
            "category", std::nullopt, std::nullopt);
    }

    void Load(const ProductPtr& product, int startIndex) {
        Await(
            panel->InitAsync(product, product->StoreItems().at(0), startIndex, true, "DPMSpotlightItem", {}));
        StepFrames(2);
    }

    /// The item index of each cell whose own summary shows.
    QList<int> CellsShowingTheSummary() const {
        // An index is tested for being present, not for being nonzero, so cell 0 counts while a
        // cell without an item is skipped.
        QList<int> shown;
        for (const Ref<SnapScrollCell>& cell : carousel->GetCells()) {
            const Ref<SceneObject> summary = cell->Object()->FindDescendant("cellSummary");
            if (cell->Index() && summary && summary->IsActive()) {
                shown << *cell->Index();
            }
        }
        return shown;
    }

    // ShowPanel assigns both again on each call, so they refer to the scene built last.
    Ref<ProductRedeemableItemPanel> panel;
    Ref<SnapScrollView> carousel;
};

TEST_F(ProductRedeemableItemPanelTest, TheSummaryShowsOnTheFirstCellOrTheLastAndTheOwnOneStaysHidden) {
    // Coins, gems and xp make three cells, indexed 0 to 2, so the summary belongs on 0 at the
    // start or 2 at the end.
    for (const bool atTheEnd : {false, true}) {
        ShowPanel(atTheEnd);
        Load(ProductOf(R"({"coins": 500, "gems": 20, "xp": 30})"), 0);
        EXPECT_EQ(carousel->ItemCount(), 3);
        EXPECT_EQ(CellsShowingTheSummary(), QList<int>{atTheEnd ? 2 : 0}) << atTheEnd;
        EXPECT_FALSE(Named("ownSummary")->IsActive());
        EXPECT_TRUE(Named("items")->IsActive());
        EXPECT_EQ(panel->ActiveProduct()->Id(), "offer");
    }
}

// With no cell to carry the summary, the panel's own one takes over and the items' root is hidden.
TEST_F(ProductRedeemableItemPanelTest, ABundleWithoutRewardsShowsTheOwnSummaryAndAnEmptyCarousel) {
    ShowPanel(false);
    Load(ProductOf("{}"), 0);
    EXPECT_EQ(carousel->ItemCount(), 0);
    EXPECT_FALSE(Named("items")->IsActive());
    EXPECT_TRUE(Named("ownSummary")->IsActive());
}

TEST_F(ProductRedeemableItemPanelTest, ALoadOpensOnItsStartCellAndReportsTheCellTheUserReaches) {
    ShowPanel(false);
    QList<int> selected;
    // Subscribed before the load, so the list may also hold reports from loading; that is why only
    // the last entry is compared. The jump goes to 2, away from the start cell 1, to make a real
    // change.
    panel->ItemSelected.Add(panel.Get(), [&](int index) { selected << index; });
    Load(ProductOf(R"({"coins": 500, "gems": 20, "xp": 30})"), 1);
    EXPECT_EQ(carousel->ItemIndex(), 1);
    carousel->JumpToIndex(2);
    StepFrames(2);
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last(), 2);
}

} // namespace
} // namespace Vexlin::Testing
