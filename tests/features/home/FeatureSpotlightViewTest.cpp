#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollRect.h"
#include "engine/events/ScopeGuard.h"
#include "tests/features/home/FlingIntoSight.h"
#include "tests/features/home/ProbeSpotlightItem.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/scroll/OffScreenContent.h"
#include "ui/scrolltools/ScrollPorts.h"

namespace Vexlin::Testing {
namespace {

using namespace Home;

QList<SpotlightDataPtr> Records(int count, const QString& prefix = "r") {
    QList<SpotlightDataPtr> records;
    for (int i = 0; i < count; ++i) {
        records << std::make_shared<ProbeSpotlightData>(prefix + QString::number(i));
    }
    return records;
}

/// A section whose carousel shows pages 900 wide, 950 apart.
class FeatureSpotlightViewTest : public ToolkitTest {
protected:
    FeatureSpotlightViewTest() {
        Show(R"(
            Item { objectName: "section"; width: 1000; height: 700
                FeatureSpotlightView { scrollView: carousel; hasDataRoot: has; noDataRoot: none
                    temporarilyDisabledRoot: off; optionalTextActionButton: action; viewButton: viewAll
                    loadingScreen: loading; titleText: title }
                LoadingScreenController { id: loading }
                Text { id: title }
                Item { id: has; objectName: "has"; anchors.fill: parent
                    SnapScrollView { id: carousel; objectName: "carousel"; width: 1000; height: 500; spacing: 50
                        cellTemplate: Component { FeatureSpotlightCell { width: 900; height: 500
                            itemTemplate: Component { Item { width: 250; height: 400; ProbeSpotlightItem {} } } } } } }
                Item { id: none; objectName: "none" }
                Item { id: off; objectName: "off"; visible: false }
                Button { id: action; objectName: "action"; width: 100; height: 50 }
                Button { id: viewAll; objectName: "viewAll"; width: 100; height: 50 }
            })");
        view = Named<FeatureSpotlightView>("section");
        carousel = Named<SnapScrollView>("carousel");
    }

    /// The names shown by the cell of a page, or null when no cell holds it.
    std::optional<QStringList> Page(int page) const {
        for (const Ref<SnapScrollCell>& cell : carousel->GetCells()) {
            if (cell->Index() == page) {
                QStringList names;
                for (const auto& item : cell.As<FeatureSpotlightCell>()->Items()) {
                    names << item.As<ProbeSpotlightItem>()->shown;
                }
                return names;
            }
        }
        return std::nullopt;
    }

    Ref<ProbeSpotlightItem> CentredItem(int at = 0) const {
        return carousel->CurrentCell().As<FeatureSpotlightCell>()->Items().at(at).As<ProbeSpotlightItem>();
    }

    bool Shown(const QString& name) const { return Named(name)->IsActive(); }

    /// Lets the pages that a layout left out of sight be filled, a second later and one a frame.
    void FillPagesOutOfSight() {
        StepTime(1s);
        StepFrames(2 * carousel->OutsideCellCount() + 1);
    }

    Ref<FeatureSpotlightView> view;
    Ref<SnapScrollView> carousel;
};

TEST_F(FeatureSpotlightViewTest, RecordsArePagedByTheVisibleCount) {
    int views = 0;
    view->Init("Rewards", 3, {Lifetime::Forever(), [&] { ++views; }}, FeatureState::On);
    EXPECT_TRUE(Shown("viewAll"));
    Named<Button>("viewAll")->Clicked.Raise();
    EXPECT_EQ(views, 1);

    struct Case {
        int records;
        int pages;
        bool wraps;
        QStringList last;
    };
    for (const Case& c :
         {Case{7, 3, true, {"r6"}}, Case{3, 1, false, {"r0", "r1", "r2"}}, Case{5, 2, true, {"r3", "r4"}}}) {
        view->SetData(Records(c.records));
        EXPECT_EQ(carousel->ItemCount(), c.pages) << c.records;
        EXPECT_EQ(Page(0), (QStringList{"r0", "r1", "r2"})) << "the page in sight is filled at once";
        FillPagesOutOfSight();
        EXPECT_EQ(Page(c.pages - 1), c.last) << c.records;
        EXPECT_EQ(carousel->CanShowItemAtIndex(-1), c.wraps) << c.records;
        EXPECT_EQ(view->ScrollIndex(), 0);
        EXPECT_TRUE(Shown("has"));
        EXPECT_FALSE(Shown("none"));
        EXPECT_FALSE(Shown("action"));
    }
}

TEST_F(FeatureSpotlightViewTest, AListOfTheSameLengthUpdatesInPlaceAndAnotherLaysOutAgain) {
    view->Init("Store", 2, {}, FeatureState::On);
    EXPECT_FALSE(Shown("viewAll")) << "no view-all action";
    view->SetData(Records(6));
    carousel->JumpToIndex(1);
    StepFrames();
    const auto item = CentredItem();
    view->SetData(Records(6, "s"));
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    EXPECT_EQ(Page(1), (QStringList{"s2", "s3"}));
    EXPECT_EQ(CentredItem(), item) << "items are reused";

    view->SetData(std::make_shared<ProbeSpotlightData>("quiet"), 2, false);
    EXPECT_EQ(Page(1), (QStringList{"s2", "s3"})) << "not refreshed";
    view->SetData(std::make_shared<ProbeSpotlightData>("loud"), 3, true);
    EXPECT_EQ(Page(1), (QStringList{"s2", "loud"}));

    view->SetData(Records(3), 1);
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    EXPECT_EQ(Page(1), QStringList{"r2"}) << "a page with fewer records has fewer items";

    // A record beyond the end is padded with placeholders, which leave their items as they were.
    view->SetData(std::make_shared<ProbeSpotlightData>("far"), 5, true);
    EXPECT_EQ(view->ItemData().size(), 6);
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    EXPECT_FALSE(std::dynamic_pointer_cast<const ProbeSpotlightData>(view->ItemData()[4]));
    FillPagesOutOfSight();
    ASSERT_EQ(Page(2)->size(), 2);
    EXPECT_EQ(Page(2)->back(), "far");
    ExpectProblem("Trying to set data on an invalid index!");
    view->SetData(std::make_shared<ProbeSpotlightData>("never"), -1, true);
    EXPECT_EQ(view->ItemData().size(), 6);
}

TEST_F(FeatureSpotlightViewTest, NoDataOffersTheTextActionOncePerClick) {
    int clicks = 0;
    view->Init("Awards", 3, {}, FeatureState::On, {Lifetime::Forever(), [&] { ++clicks; }});
    view->SetData(Records(4));
    view->SetData(QList<SpotlightDataPtr>{});
    view->SetData(std::vector<SpotlightDataPtr>{});
    EXPECT_TRUE(view->ItemData().isEmpty());
    EXPECT_EQ(carousel->CurrentCell()->Index(), std::nullopt);
    EXPECT_TRUE(Shown("none"));
    EXPECT_FALSE(Shown("has"));
    ASSERT_TRUE(Shown("action"));
    Named<Button>("action")->Clicked.Raise();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FeatureSpotlightViewTest, ItemsHearSelectionLoadingAndRefresh) {
    QList<int> selected;
    view->ItemSelected.Add(view.Get(), [&](int index) { selected << index; });
    view->Init("Activity", 1, {}, FeatureState::On);
    view->SetData(Records(3));
    const auto first = CentredItem();
    EXPECT_EQ(first->told, QStringList{"selected 0"});
    view->ShowLoadingScreen();
    view->HideLoadingScreen();
    view->Refresh();
    view->Cleanup();
    EXPECT_EQ(first->told, (QStringList{"selected 0", "loading", "loaded", "refresh", "cleanup"}));

    // Dragging leaves the index alone; the snap that ends it moves it.
    hands.Drag(Hands::CentreOf(carousel->Object()), Hands::CentreOf(carousel->Object()) - Vector2(600, 0));
    ASSERT_TRUE(StepUntil([&] { return carousel->GetDragState() == SnapScrollView::DragState::Idle; }));
    EXPECT_EQ(view->ScrollIndex(), 1);
    EXPECT_EQ(CentredItem()->told.back(), "selected 1 by hand");
    EXPECT_EQ(selected, (QList<int>{0, 1}));
}

TEST_F(FeatureSpotlightViewTest, PagesOutOfSightAreFilledLaterOrAsSoonAsTheCarouselMoves) {
    view->Init("Offers", 3, {}, FeatureState::On);
    view->SetData(Records(9));
    EXPECT_EQ(Page(0), (QStringList{"r0", "r1", "r2"}));
    EXPECT_EQ(Page(1), QStringList{}) << "out of sight, not built yet";
    EXPECT_EQ(Page(2), QStringList{});

    // A record changed, and the section loading again, before the page is built: it is built with both.
    view->SetData(std::make_shared<ProbeSpotlightData>("new"), 4, true);
    view->ShowLoadingScreen();

    // The collector swipes at once: the page is filled before it comes into sight.
    hands.Press(Hands::CentreOf(carousel->Object()));
    hands.MoveTo(Hands::CentreOf(carousel->Object()) - Vector2(100, 0), 2);
    EXPECT_EQ(Page(1), (QStringList{"r3", "new", "r5"}));
    EXPECT_EQ(Page(2), (QStringList{"r6", "r7", "r8"}));
    hands.MoveTo(Hands::CentreOf(carousel->Object()) - Vector2(600, 0), 4);
    hands.Release();
    ASSERT_TRUE(StepUntil([&] { return carousel->GetDragState() == SnapScrollView::DragState::Idle; }));
    EXPECT_EQ(view->ScrollIndex(), 1);
    EXPECT_EQ(CentredItem()->told, (QStringList{"loading", "selected 1 by hand"}));

    // Left alone, the pages out of sight are built a second after the layout, and before that not at all.
    view->SetData(Records(5, "t"));
    EXPECT_EQ(Page(0), (QStringList{"t0", "t1", "t2"}));
    StepTime(0.9s);
    EXPECT_NE(Page(1), (QStringList{"t3", "t4"}));
    FillPagesOutOfSight();
    for (const Ref<SnapScrollCell>& cell : carousel->GetCells()) {
        if (cell->Index() == 1) {
            EXPECT_EQ(cell.As<FeatureSpotlightCell>()->Items().size(), 2) << "both cells that hold page 1";
        }
    }
    EXPECT_EQ(Page(1), (QStringList{"t3", "t4"}));

    // A section that goes away before its pages out of sight are built leaves nothing behind to build them.
    view->SetData(Records(7));
    Destroy(Named("section"));
    StepTime(2s);
    EXPECT_FALSE(view);
}

TEST_F(FeatureSpotlightViewTest, ANewSizeFillsEachPageBesideOnceAndItsSecondCellLater) {
    view->Init("Offers", 3, {}, FeatureState::On);
    view->SetData(Records(6));
    const auto cellsOf = [&](int page, bool filled) {
        int count = 0;
        for (const Ref<SnapScrollCell>& cell : carousel->GetCells()) {
            const bool hasItems = !cell.As<FeatureSpotlightCell>()->Items().isEmpty();
            count += cell->Index() == page && hasItems == filled ? 1 : 0;
        }
        return count;
    };
    ASSERT_EQ(cellsOf(1, false), 2) << "two pages: the ring holds the second on both sides of the first";

    // A strip that grows as its page in view is built builds the page beside at once, since its height
    // counts on every page; the page's second cell waits its turn, and then shows the same records.
    carousel->Object()->Item()->setHeight(600);
    EXPECT_EQ(cellsOf(1, true), 1);
    FillPagesOutOfSight();
    EXPECT_EQ(cellsOf(1, true), 2);
    for (const Ref<SnapScrollCell>& cell : carousel->GetCells()) {
        if (cell->Index() == 1) {
            QStringList names;
            for (const auto& item : cell.As<FeatureSpotlightCell>()->Items()) {
                names << item.As<ProbeSpotlightItem>()->shown;
            }
            EXPECT_EQ(names, (QStringList{"r3", "r4", "r5"}));
        }
    }
}

TEST_F(FeatureSpotlightViewTest, AFeatureThatIsOffHidesAndOneTemporarilyOffSaysSo) {
    view->Init("Store", 3, {Lifetime::Forever(), [] {}}, FeatureState::TempOff);
    EXPECT_TRUE(Shown("off"));
    EXPECT_FALSE(Shown("has"));
    EXPECT_FALSE(Shown("none"));
    EXPECT_FALSE(Shown("viewAll"));
    EXPECT_TRUE(Shown("section"));
    view->Init("Store", 3, {Lifetime::Forever(), [] {}}, FeatureState::Off);
    EXPECT_FALSE(Shown("section"));
}

/// Two modules of a column, 6000 apart, which move below the fold in the frame that their records come,
/// before the column is laid out again.
class ModulesBelowTheFold : public ToolkitTest {
protected:
    ModulesBelowTheFold() {
        Show(R"(
            VStack { objectName: "column"; width: 1125
                Item { objectName: "gap"; width: 10; height: 0 }
                SpotlightSection { objectName: "first"
                    itemTemplate: Component { Item { width: 340; height: 400; ProbeSpotlightItem {} } } }
                Item { width: 10; height: 6000 }
                SpotlightSection { objectName: "second"
                    itemTemplate: Component { Item { width: 340; height: 400; ProbeSpotlightItem {} } } }
            })");
        for (const QString& name : {"first", "second"}) {
            ViewOf(name)->Init(name, 3, {}, FeatureState::On);
        }
        Named("gap")->Item()->setHeight(6000);
    }

    FeatureSpotlightView* ViewOf(const QString& module) const {
        return Named(module)->Item()->property("view").value<FeatureSpotlightView*>();
    }

    Ref<ProbeSpotlightItem> ItemInView(const QString& module, int at = 0) const {
        const Ref<SnapScrollCell> page = Named(module)->Item()->findChild<SnapScrollView*>()->CurrentCell();
        return page.As<FeatureSpotlightCell>()->Items().at(at).As<ProbeSpotlightItem>();
    }

    /// What the page in view of a module shows.
    QStringList ShownBy(const QString& module) const {
        QStringList shown;
        const Ref<SnapScrollCell> page = Named(module)->Item()->findChild<SnapScrollView*>()->CurrentCell();
        for (const auto& item : page.As<FeatureSpotlightCell>()->Items()) {
            shown << item.As<ProbeSpotlightItem>()->shown;
        }
        return shown;
    }
};

TEST_F(ModulesBelowTheFold, AModuleOffScreenIsBuiltOnlyAsItComesOnScreen) {
    // Where the modules will lie counts, not where they lay.
    ViewOf("first")->SetData(Records(3));
    ViewOf("second")->SetData(Records(3));
    EXPECT_EQ(ShownBy("first"), QStringList{});
    EXPECT_EQ(ShownBy("second"), QStringList{});

    // The screen scrolls to the first: its page is built as it comes, and told that it is the one in view.
    Named("column")->Item()->setY(-6000);
    StepFrames(2);
    EXPECT_EQ(ShownBy("first"), (QStringList{"r0", "r1", "r2"}));
    EXPECT_EQ(ItemInView("first")->told, QStringList{"selected 0"});
    EXPECT_EQ(ShownBy("second"), QStringList{}) << "still off screen";

    // The other waits however long the screen stays where it is, and asks nothing of its items meanwhile.
    StepTime(2s);
    EXPECT_EQ(ShownBy("second"), QStringList{});
    Named("column")->Item()->setY(-12500);
    StepFrames(2);
    EXPECT_EQ(ShownBy("second"), (QStringList{"r0", "r1", "r2"}));
}

TEST_F(ModulesBelowTheFold, WhateverLooksForTheirItemsWhereverTheyLieHasThemBuiltAtOnce) {
    const std::function<bool()> earlierGuide = ScrollPorts::GuideInProgress;
    const ScopeGuard restore([&] { ScrollPorts::GuideInProgress = earlierGuide; });
    bool guiding = false;
    ScrollPorts::GuideInProgress = [&] { return guiding; };

    // A guide begins and asks for every module whole: the pages in view are there at once, as on screen.
    ViewOf("first")->SetData(Records(3));
    ViewOf("second")->SetData(Records(3));
    guiding = true;
    OffScreenContent::BuildAll();
    EXPECT_EQ(ShownBy("first"), (QStringList{"r0", "r1", "r2"}));
    EXPECT_EQ(ShownBy("second"), (QStringList{"r0", "r1", "r2"}));
    EXPECT_EQ(ItemInView("second", 2)->told, QStringList{"selected 0"});

    // While it leads the user, records that come off screen are built with their layout.
    ViewOf("first")->SetData(Records(4, "g"));
    EXPECT_EQ(ShownBy("first"), (QStringList{"g0", "g1", "g2"}));

    // A module left waiting before a guide took the lead without asking is built on the next frame.
    guiding = false;
    ViewOf("second")->SetData(Records(5, "w"));
    EXPECT_NE(ShownBy("second"), (QStringList{"w0", "w1", "w2"})) << "it waits";
    guiding = true;
    StepFrames(1);
    EXPECT_EQ(ShownBy("second"), (QStringList{"w0", "w1", "w2"}));
}

TEST_F(ModulesBelowTheFold, AModuleThatALayoutMovesOnScreenIsBuiltBeforeThatFrameShows) {
    ViewOf("first")->SetData(Records(3));
    ASSERT_EQ(ShownBy("first"), QStringList{});

    // What lay above it shrinks: the column's next layout brings the module into sight at once, in the same
    // frame, and no frame may show its page empty.
    Named("gap")->Item()->setHeight(0);
    StepFrames(1);
    EXPECT_EQ(ShownBy("first"), (QStringList{"r0", "r1", "r2"}));
}

TEST_F(ToolkitTest, AFlingThatCarriesAWaitingModuleIntoSightInOneFrameShowsItsPage) {
    Show(R"(ScrollPage { objectName: "list"
                Item { width: 10; height: 3000 }
                SpotlightSection { objectName: "module"
                    itemTemplate: Component { Item { width: 340; height: 400; ProbeSpotlightItem {} } } }
                Item { width: 10; height: 6000 } })");
    auto* const view = Named("module")->Item()->property("view").value<FeatureSpotlightView*>();
    view->Init("module", 3, {}, FeatureState::On);
    view->SetData(Records(3));
    StepFrames();
    const auto shown = [&] {
        QStringList names;
        const Ref<SnapScrollCell> page = Named("module")->Item()->findChild<SnapScrollView*>()->CurrentCell();
        for (const auto& item : page.As<FeatureSpotlightCell>()->Items()) {
            names << item.As<ProbeSpotlightItem>()->shown;
        }
        return names;
    };
    ASSERT_EQ(shown(), QStringList{}) << "below the fold, its page waits";

    // A coast of more than the screen's reach a frame: the module comes from beyond it into sight at once.
    EXPECT_TRUE(FlingIntoSight(
        *Named<ScrollRect>("list"), Named("module")->Item(), [&] { StepFrames(1); },
        [&](int frame) {
            EXPECT_EQ(shown(), (QStringList{"r0", "r1", "r2"}))
                << "the first frame that shows the module shows its page, frame " << frame;
        }));
}

TEST_F(ToolkitTest, AModuleHiddenAsItsRecordsComeIsBuiltWithThem) {
    // Hidden from the start, no layout has sized it yet, and nothing tells where it will show.
    Show(R"(
        Item {
            SpotlightSection { objectName: "section"; visible: false
                itemTemplate: Component { Item { width: 340; height: 400; ProbeSpotlightItem {} } } }
        })");
    const auto view = Named("section")->Item()->property("view").value<FeatureSpotlightView*>();
    ASSERT_TRUE(view);
    view->Init("Rewards", 3, {}, FeatureState::On);
    view->SetData(Records(3));

    // Its controller shows it once its records are in, and the screen may be drawn before another frame.
    Named("section")->Item()->setVisible(true);
    Named("section")->Item()->setWidth(1125);
    const Ref<SnapScrollCell> page = Named("section")->Item()->findChild<SnapScrollView*>()->CurrentCell();
    QStringList shown;
    for (const auto& item : page.As<FeatureSpotlightCell>()->Items()) {
        shown << item.As<ProbeSpotlightItem>()->shown;
    }
    EXPECT_EQ(shown, (QStringList{"r0", "r1", "r2"}));
}

TEST_F(ToolkitTest, TheAuthoredSectionShowsItsStatesInPlace) {
    Show(R"(
        VStack { width: 1125; y: 200
            SpotlightSection { id: section; objectName: "section"; textActionTerm: "Home/VIEW_ALL"
                itemTemplate: Component { Item { width: 340; height: 400
                    Plate { anchors.fill: parent; radius: Theme.radius; color: Theme.surface }
                    ProbeSpotlightItem {} } } }
        })");
    const auto view = Named("section")->Item()->property("view").value<FeatureSpotlightView*>();
    ASSERT_TRUE(view);
    view->Init("Rewards", 3, {Lifetime::Forever(), [] {}}, FeatureState::On, {Lifetime::Forever(), [] {}});
    view->SetData(QList<SpotlightDataPtr>{});
    Screenshot("spotlight-section-empty");
    view->SetData(Records(4));
    StepFrames(3);
    Screenshot("spotlight-section-cards");
    view->Init("Store", 3, {Lifetime::Forever(), [] {}}, FeatureState::TempOff);
    StepFrames();
    Screenshot("spotlight-section-resting");
}

} // namespace
} // namespace Vexlin::Testing
