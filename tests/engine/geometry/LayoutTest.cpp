/*
 * Builds small QML scenes, lets frames pass with StepFrames and compares where named items end up,
 * relative to their parents, with places worked out by hand. The scenes cover rows, columns and
 * grids, the sizes that children ask for through LayoutElement or Qt's attached Layout properties,
 * aspect fitters, and how canvases stack. Many tests then change a property, step again and expect
 * the new places, which shows that the group noticed the change and did not only read the value
 * once. Where no frame is stepped after a change, it has to take effect at once.
 */
#include "engine/geometry/Canvas.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/LayoutGroup.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using LayoutTest = ToolkitTest;

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSkipsInactiveChildrenAndBackgrounds) {
    Show(R"(HorizontalLayoutGroup { objectName: "row"; width: 1000; padding: 20; spacing: 10
        Rectangle { objectName: "background"; anchors.fill: parent }
        Item { objectName: "icon"; width: 100; height: 100 }
        Item { objectName: "wide"; height: 40; LayoutElement { flexibleWidth: 3 } }
        Item { objectName: "narrow"; height: 40; LayoutElement { preferredWidth: 40; flexibleWidth: 1 } } })");
    // Padding and two gaps leave 940 of the 1000. The icon takes 100 and narrow its preferred 40,
    // and the other 800 are shared 3 to 1: 600 for wide and 40 + 200 for narrow. The background is
    // anchored, so it uses up no gap or width. The row's height is the icon's 100 plus 40 of
    // padding, and the lower children are centred in it.
    EXPECT_EQ(PlaceOf("background"), Rect(0, 0, 1000, 140));
    EXPECT_EQ(PlaceOf("wide"), Rect(130, 50, 600, 40));
    EXPECT_EQ(PlaceOf("narrow"), Rect(740, 50, 240, 40));

    Named("icon")->SetActive(false);
    Named("narrow")->SetAsFirstSibling();
    Named("row")->Item()->setWidth(490);
    StepFrames();
    // With the icon gone one gap is left: 490 - 40 - 10 - 40 leaves 400, shared as 300 and 100.
    // The row also shrinks to 80, since its tallest child is now 40 high.
    EXPECT_EQ(PlaceOf("row"), Rect(0, 0, 490, 80));
    EXPECT_EQ(PlaceOf("narrow"), Rect(20, 20, 140, 40));
    EXPECT_EQ(PlaceOf("wide"), Rect(170, 20, 300, 40));

    // Reversed, the last child leads and each keeps its size.
    Named("row")->Item()->setProperty("reverseArrangement", true);
    StepFrames();
    EXPECT_EQ(PlaceOf("wide"), Rect(20, 20, 300, 40));
    EXPECT_EQ(PlaceOf("narrow"), Rect(330, 20, 140, 40));
}

TEST_F(LayoutTest, AColumnStretchesItsChildrenUnlessTheyPlaceThemselves) {
    root = Instantiate(R"(import QtQuick.Layouts
    VerticalLayoutGroup { width: 500; padding: 50
        Item { objectName: "plain"; height: 10 }
        Item { objectName: "anchored"; width: 100; height: 10; anchors.horizontalCenter: parent.horizontalCenter }
        Item { objectName: "aligned"; width: 100; height: 10; Layout.alignment: Qt.AlignRight }
        HorizontalLayoutGroup { height: 80; expandHeight: true
            Item { AspectRatioFitter { mode: AspectRatioFitter.HeightControlsWidth } }
            Item { objectName: "afterSquare"; width: 10 } } })");
    StepFrames();
    // Inside the padding a child has 400 to fill. The anchored one is centred by its own anchor,
    // at (500 - 100) / 2, and the aligned one ends at 450, so both keep their width of 100.
    EXPECT_EQ(PlaceOf("plain"), Rect(50, 50, 400, 10));
    EXPECT_EQ(PlaceOf("anchored"), Rect(200, 60, 100, 10));
    EXPECT_EQ(PlaceOf("aligned"), Rect(350, 70, 100, 10));
    // The fitter turns the row's height of 80 into a width of 80, and the next item starts right
    // after it.
    EXPECT_EQ(PlaceOf("afterSquare"), Rect(80, 0, 10, 80));
}

TEST_F(LayoutTest, AChildsOwnAlignmentIsReadAgainAndLaysTheGroupOutAgainWhenItChanges) {
    root = Instantiate(R"(import QtQuick.Layouts
    Item { property int align: Qt.AlignLeft
        VerticalLayoutGroup { width: 500
            Item { objectName: "inColumn"; width: 100; height: 10; Layout.alignment: align } }
        HorizontalLayoutGroup { height: 100
            Item { objectName: "inRow"; width: 10; height: 20; Layout.alignment: align } } })");
    StepFrames();
    struct Case {
        int alignment;
        /// Where each child goes across its group, and the column's width: with none, a column stretches and
        /// a row centres.
        float columnX, columnWidth, rowY;
    };
    // One property feeds both children, and each group uses only the part of the flags that runs
    // across it. AlignBottom says nothing horizontal, so the column stretches its child to 500
    // while the row puts its own at 100 - 20 = 80.
    for (const Case& example : {
             Case{Qt::AlignRight | Qt::AlignBottom, 400, 100, 80},
             Case{Qt::AlignCenter, 200, 100, 40},
             Case{Qt::AlignLeft | Qt::AlignTop, 0, 100, 0},
             Case{Qt::AlignBottom, 0, 500, 80},
             Case{0, 0, 500, 40},
         }) {
        SCOPED_TRACE(example.alignment);
        root->Item()->setProperty("align", example.alignment);
        StepFrames();
        EXPECT_EQ(PlaceOf("inColumn"), Rect(example.columnX, 0, example.columnWidth, 10));
        EXPECT_EQ(PlaceOf("inRow"), Rect(0, example.rowY, 10, 20));
    }
}

TEST_F(LayoutTest, AGrowingChildPushesTheLayoutsAroundItWithinTheFrame) {
    root = Instantiate(R"(import QtQuick.Layouts
    VerticalLayoutGroup { width: 500
        ColumnLayout { spacing: 0
            Rectangle { Layout.fillWidth: true; implicitHeight: inner.height
                VerticalLayoutGroup { id: inner; anchors { left: parent.left; right: parent.right }
                    Item { objectName: "spacer"; LayoutElement { preferredHeight: 10 } } } } }
        Item { objectName: "last"; height: 10 } })");
    StepFrames();
    // The new height has to climb from the inner group through the rectangle's implicit height and
    // Qt's column to the outer group before last can move from 10 to 300, and one StepFrames must
    // be enough for it all.
    Named<LayoutElement>("spacer")->SetPreferredHeight(300);
    StepFrames();
    EXPECT_EQ(PlaceOf("spacer"), Rect(0, 0, 500, 300));
    EXPECT_EQ(PlaceOf("last").y, 300);
}

TEST_F(LayoutTest, QtsWishesOfEachChildAreReadAndHeardPassAfterPassAlsoOfAChildThatJoinsLater) {
    root = Instantiate(R"(import QtQuick.Layouts
    HorizontalLayoutGroup { objectName: "row"; width: 500; spacing: 0
        Item { objectName: "fixed"; height: 40; property real wish: 100; Layout.preferredWidth: wish }
        Item { objectName: "filler"; height: 40; Layout.fillWidth: true }
        Item { objectName: "late"; height: 40; visible: false; property real wish: 30
               Layout.preferredWidth: wish } })");
    StepFrames();
    EXPECT_EQ(PlaceOf("fixed").width, 100);
    EXPECT_EQ(PlaceOf("filler").x, 100);
    EXPECT_EQ(PlaceOf("filler").width, 400);

    // Heard after as many passes as it takes, and once: a wish that changes lays the row out again.
    for (const float wish : {160.f, 120.f}) {
        Named("fixed")->Item()->setProperty("wish", wish);
        StepFrames();
        EXPECT_EQ(PlaceOf("fixed").width, wish);
        EXPECT_EQ(PlaceOf("filler").x, wish);
    }

    // A child that leaves the row and one that joins it later: the newcomer's wishes are read, and heard.
    Named("fixed")->Item()->setVisible(false);
    Named("late")->Item()->setVisible(true);
    StepFrames();
    EXPECT_EQ(PlaceOf("filler").x, 0);
    // late comes after filler, so it sits at the right end: 500 - 30 = 470, and 500 - 80 = 420
    // once its wish grows.
    EXPECT_EQ(PlaceOf("late").x, 470);
    Named("late")->Item()->setProperty("wish", 80);
    StepFrames();
    EXPECT_EQ(PlaceOf("filler").width, 420);
    EXPECT_EQ(PlaceOf("late").x, 420);
}

TEST_F(LayoutTest, QtsWishesAreFoundHoweverTheChildCameByThem) {
    struct Case {
        const char* name;
        /// The row's own settings, and its children before a filler that takes what is left.
        const char* row;
        const char* children;
        float fillerX;
    };
    // filler takes what is left, so its x is the sum of the widths before it: 70 + 30 for the
    // animated pair and 40 + 50 for the repeater's two items. Where a LayoutElement and Qt's
    // property both name a width, the element's 20 wins over 70. In the stretched row the wishes
    // use 200 of 500, and the 300 left go to the three children alike, so the first two end at
    // 400.
    for (
        const Case& example : {
            Case{"among child items", "",
                 "Item { height: 10; Item {} Layout.preferredWidth: 70; Rectangle {} }", 70},
            Case{
                "one animated, one not", "",
                R"(Item { height: 10; Layout.preferredWidth: 70; Behavior on Layout.preferredWidth { NumberAnimation {} } }
                     Item { height: 10; Layout.preferredWidth: 30 })",
                100},
            Case{"made by a repeater", "",
                 "Repeater { model: 2; Item { height: 10; Layout.preferredWidth: 40 + 10 * index } }", 90},
            Case{"an element over Qt's", "",
                 "Item { height: 10; Layout.preferredWidth: 70; LayoutElement { preferredWidth: 20 } }", 20},
            Case{"stretched by the row", "expandWidth: true",
                 "Item { height: 10; Layout.preferredWidth: 100 } Item { height: 10; Layout.minimumWidth: "
                 "100 }",
                 400},
        }) {
        SCOPED_TRACE(example.name);
        root = Instantiate(QString(R"(import QtQuick.Layouts
        HorizontalLayoutGroup { width: 500; spacing: 0; %1
            %2
            Item { objectName: "filler"; height: 10; Layout.fillWidth: true } })")
                               .arg(example.row, example.children));
        StepFrames();
        EXPECT_EQ(PlaceOf("filler").x, example.fillerX);
    }
}

// A script that first names a child's `Layout` makes its wishes then, and Qt tells the group nothing.
TEST_F(LayoutTest, WishesThatAScriptFirstGivesAChildAreHeardByTheFramesEnd) {
    root = Instantiate(R"(import QtQuick.Layouts
    HorizontalLayoutGroup { width: 500; spacing: 0
        function wish(width) { late.Layout.preferredWidth = width }
        Item { id: late; objectName: "late"; width: 40; height: 10 }
        Item { objectName: "filler"; height: 10; Layout.fillWidth: true } })");
    StepFrames();
    ASSERT_EQ(PlaceOf("filler").x, 40);
    // The first call creates the attached Layout object, the second changes one that is already
    // there, and both have to reach the group.
    for (const int wish : {100, 70}) {
        // An untyped parameter of a QML function is a QVariant to the meta-object system, so the
        // argument must be passed as one.
        QMetaObject::invokeMethod(root->Item(), "wish", Q_ARG(QVariant, wish));
        StepFrames();
        EXPECT_EQ(PlaceOf("late").width, wish);
        EXPECT_EQ(PlaceOf("filler").x, wish);
    }
}

TEST_F(LayoutTest, AChildMovedToAnotherRowBringsItsWishesAndTheyAreHeardThere) {
    root = Instantiate(R"(import QtQuick.Layouts
    Item {
        HorizontalLayoutGroup { objectName: "first"; width: 500; spacing: 0
            Item { objectName: "moving"; height: 10; property real wish: 70; Layout.preferredWidth: wish } }
        HorizontalLayoutGroup { objectName: "second"; width: 500; spacing: 0
            Item { objectName: "filler"; height: 10; Layout.fillWidth: true } } })");
    StepFrames();
    // setParentItem puts the item last among its new siblings, so it lands behind filler: 500 - 70
    // = 430.
    Named("moving")->Item()->setParentItem(Named("second")->Item());
    StepFrames();
    EXPECT_EQ(PlaceOf("filler").x, 0);
    EXPECT_EQ(PlaceOf("moving").x, 430);

    Named("moving")->Item()->setProperty("wish", 120);
    StepFrames();
    EXPECT_EQ(PlaceOf("filler").width, 380);
    EXPECT_EQ(PlaceOf("moving").x, 380);

    // Back in the row it left, where its wishes were heard before: they are heard there still.
    Named("moving")->Item()->setParentItem(Named("first")->Item());
    StepFrames();
    EXPECT_EQ(PlaceOf("moving"), Rect(0, 0, 120, 10));
    Named("moving")->Item()->setProperty("wish", 90);
    StepFrames();
    EXPECT_EQ(PlaceOf("moving").width, 90);
    EXPECT_EQ(PlaceOf("filler").x, 0);
}

TEST_F(LayoutTest, EveryWishAPassReadsLaysTheRowOutAgainWhenItChanges) {
    root = Instantiate(R"(import QtQuick.Layouts
    HorizontalLayoutGroup { objectName: "row"; width: 500; spacing: 0
        Item { objectName: "grows"; height: 40; property bool fills: false
               Layout.preferredWidth: 100; Layout.fillWidth: fills }
        Item { objectName: "filler"; height: 40; Layout.fillWidth: true } })");
    StepFrames();
    EXPECT_EQ(PlaceOf("grows").width, 100);
    EXPECT_EQ(PlaceOf("filler").width, 400);

    Named("grows")->Item()->setProperty("fills", true);
    StepFrames();
    // With two children that fill, how they split the room is left open; they only have to cover
    // the 500 between them.
    EXPECT_GT(PlaceOf("grows").width, 100);
    EXPECT_EQ(PlaceOf("grows").width + PlaceOf("filler").width, 500);

    Named("grows")->Item()->setProperty("fills", false);
    StepFrames();
    // Giving up the fill must bring back the preferred 100, not keep the width it had grown to.
    EXPECT_EQ(PlaceOf("grows").width, 100);
    EXPECT_EQ(PlaceOf("filler").x, 100);
}

TEST_F(LayoutTest, QtsWishesAlongEitherAxisAreReadAndHeardInRowsAndColumns) {
    struct Step {
        float wish;
        float nextStart;
    };
    struct Case {
        const char* name;
        float length;
        /// `probe` carries the wish and `next` follows it; `$Along`, `$along` and `$across` name the axes.
        const char* children;
        std::vector<Step> steps;
    };
    // In the second case the next item keeps its 100, so the first gets the 100 left of the 200
    // unless its minimum is larger: a minimum of 180 puts next at 180, past the room there is, and
    // one of 20 lets it start at 100. In the third, a wish above 0 makes the first item fill, up
    // to 500 - 100 = 400.
    const std::vector<Case> cases{
        {"preferred",
         500,
         R"(Item { $across: 10; Layout.preferred$Along: wish }
            Item { objectName: "next"; $across: 10; Layout.fill$Along: true })",
         {{70, 70}, {120, 120}}},
        {"minimum, in a group too small for the preferred sizes",
         200,
         R"(Item { $across: 10; Layout.preferred$Along: 300; Layout.minimum$Along: wish }
            Item { objectName: "next"; $along: 100; $across: 10 })",
         {{150, 150}, {180, 180}, {20, 100}}},
        {"fill",
         500,
         R"(Item { $across: 10; Layout.preferred$Along: 100; Layout.fill$Along: wish > 0 }
            Item { objectName: "next"; $across: 10; Layout.preferred$Along: 100 })",
         {{0, 100}, {1, 400}, {0, 100}}},
    };
    for (const Axis axis : BothAxes) {
        const bool row = axis == Axis::Horizontal;
        for (const Case& example : cases) {
            SCOPED_TRACE(QString("%1, %2").arg(row ? "row" : "column", example.name).toStdString());
            const QString children = QString(example.children)
                                         .replace("$Along", row ? "Width" : "Height")
                                         .replace("$along", row ? "width" : "height")
                                         .replace("$across", row ? "height" : "width");
            root = Instantiate(
                QString(R"(import QtQuick.Layouts
            %1 { %2: %3; spacing: 0; property real wish: %4
                %5 })")
                    .arg(row ? "HorizontalLayoutGroup" : "VerticalLayoutGroup", row ? "width" : "height")
                    .arg(example.length)
                    .arg(example.steps.front().wish)
                    .arg(children));
            for (const Step& step : example.steps) {
                // The scene already starts with the first step's wish, so that step tests that the
                // wish is read and the later ones that a change is heard.
                root->Item()->setProperty("wish", step.wish);
                StepFrames();
                const Rect next = PlaceOf("next");
                EXPECT_EQ(row ? next.x : next.y, step.nextStart) << "wish " << step.wish;
            }
        }
    }
}

TEST_F(LayoutTest, ARebuildGivesAFreshRowItsHeightAtOnce) {
    for (const QString active : {"true", "false"}) {
        root = Instantiate(R"(import QtQuick as Quick; import QtQuick.Layouts
        Rectangle { width: 400; visible: )" +
                           active + R"(
            ContentSizeFitter { content: column }
            VerticalLayoutGroup { id: column; width: parent.width; padding: 10
                Column { Item { width: 1; height: 30 } Item { objectName: "extra"; width: 1; height: 5 } }
                ColumnLayout { Item { objectName: "sized"; LayoutElement { minHeight: 20 } } }
                HorizontalLayoutGroup {
                    Item { width: 280; height: 1 }
                    Quick.Text { objectName: "text"; Layout.fillWidth: true; wrapMode: Quick.Text.Wrap
                                 font.pixelSize: 40; lineHeight: 50; lineHeightMode: Quick.Text.FixedHeight } } } })");
        // Matters in the second round, where the scene was made invisible and is shown only just
        // before the rebuild.
        root->SetActive(true);
        Named("text")->Item()->setProperty("text", "one two six");
        Named("extra")->SetActive(false);
        Named<LayoutElement>("sized")->SetMinHeight(70);
        LayoutRebuilder::ForceRebuild(root);
        // No frame passes before this check. The parts are padding, the column without its
        // inactive 5, the new minimum, three lines of text and padding again, 270 in all. The text
        // has 400 - 20 - 280 = 100 to wrap in, which at this font size leaves one word to a line.
        EXPECT_EQ(root->Item()->height(), 10 + 30 + 70 + 3 * 50 + 10);
    }
}

TEST_F(LayoutTest, AQtRowInsideAnotherPacksTheChildrenShownAndHiddenJustBeforeItsFrameIsSized) {
    struct Case {
        /// What else the row is inside, in the outer column.
        const char* around;
        int widthBefore;
        int widthAfter;
    };
    // Sized after the change (as a screen that opens), resized, or left as it was; nested once or twice.
    const QList<Case> cases{{"", 0, 600}, {"", 600, 700}, {"", 600, 600}, {"ColumnLayout {", 0, 600}};
    for (const Case& test : cases) {
        const QString around(test.around);
        root = Instantiate(QString(R"(import QtQuick.Layouts
        Item { width: %1; height: 300
            ColumnLayout { anchors { left: parent.left; right: parent.right; margins: 48 } %2
                RowLayout { objectName: "row"; spacing: 0; Layout.alignment: Qt.AlignHCenter
                    Item { objectName: "first"; implicitWidth: 100; implicitHeight: 10 }
                    Item { objectName: "shown"; implicitWidth: 100; implicitHeight: 10; visible: false }
                    Item { objectName: "hidden"; implicitWidth: 100; implicitHeight: 10 }
                    Item { objectName: "last"; implicitWidth: 100; implicitHeight: 10 } } } %3 })")
                               .arg(test.widthBefore)
                               .arg(around)
                               .arg(around.isEmpty() ? "" : "}"));
        StepFrames();
        // Both changes come before the width is set, so the row has to count them when its frame
        // is sized. In the third case the width stays the same and they are the only changes.
        Named("shown")->SetActive(true);
        Named("hidden")->SetActive(false);
        root->Item()->setWidth(test.widthAfter);
        StepFrames();
        EXPECT_EQ(Named("shown")->Item()->x(), 100) << test.around << " " << test.widthBefore;
        EXPECT_EQ(Named("last")->Item()->x(), 200) << test.around << " " << test.widthBefore;
        EXPECT_EQ(Named("row")->Item()->width(), 300) << test.around << " " << test.widthBefore;
    }
}

TEST_F(LayoutTest, GridsWrapByWidthOrByTheirConstraint) {
    struct Case {
        const char* settings;
        Vector2 fifthCell;
        float height;
    };
    // Three cells with their gaps take 320 of the 350 and a fourth would not fit, so the fifth
    // cell is second in the second row, at (110, 60). Centring adds (350 - 320) / 2 = 15, which
    // gives 125, and starting from the bottom puts that second row on top. With two columns the
    // fifth cell opens a third row; with the vertical axis the cells fill two rows downwards,
    // column by column, and it opens the third column, at 220.
    for (const Case& example : {
             Case{"", {110, 60}, 110},
             Case{"childAlignment: Qt.AlignHCenter; startCorner: Qt.BottomRightCorner", {125, 0}, 110},
             Case{"constraint: GridLayoutGroup.FixedColumnCount; constraintCount: 2", {0, 120}, 170},
             Case{"constraint: GridLayoutGroup.FixedRowCount; startAxis: Qt.Vertical", {220, 0}, 110},
         }) {
        SCOPED_TRACE(example.settings);
        Show(QString(R"(GridLayoutGroup { objectName: "grid"; width: 350; cellSize: Qt.vector2d(100, 50)
            spacing: Qt.size(10, 10); Repeater { model: 5; Item { objectName: "cell" + index } } %1 })")
                 .arg(example.settings));
        EXPECT_EQ(PlaceOf("cell4"), Rect(example.fifthCell, {100, 50}));
        EXPECT_EQ(PlaceOf("grid").height, example.height);
    }
}

TEST_F(LayoutTest, AnItemIsArrangedByAGroupThatTakesItAndByQtsLayoutsAndPositionersAlone) {
    // A parent of a QML type with properties of its own has a meta-object made at run time over its class's.
    root = Instantiate(R"(import QtQuick.Layouts
    Canvas {
        HorizontalLayoutGroup { objectName: "group"
            Item { objectName: "inGroup"; width: 10; height: 10 }
            Item { objectName: "ignored"; LayoutElement { ignoreLayout: true } }
            Item { objectName: "filling"; anchors.fill: parent } }
        VerticalLayoutGroup { objectName: "off"; Item { objectName: "inGroupTurnedOff" } }
        RowLayout { Item { objectName: "inQtRow" } }
        ColumnLayout { property int own: 0; Item { objectName: "inOwnQtColumn" } }
        Column { Item { objectName: "inPositioner" } }
        Flow { property int own: 0; Item { objectName: "inOwnPositioner" } }
        Rectangle { Item { objectName: "inRectangle" } }
        Item { property int own: 0; Item { objectName: "inOwnItem" } } })");
    StepFrames();
    // Turned off after a pass had already gone over its child, the group must no longer count as
    // arranging it.
    Named<LayoutGroup>("off")->SetEnabled(false);
    // A Rectangle, or an Item with a property of its own, arranges nothing, while Qt's layouts and
    // positioners do so with or without such a property. An item that ignores the layout or is
    // anchored to fill is not the group's to place.
    const QList<std::pair<QString, bool>> cases{
        {"inGroup", true},      {"ignored", false},      {"filling", false},     {"inGroupTurnedOff", false},
        {"inQtRow", true},      {"inOwnQtColumn", true}, {"inPositioner", true}, {"inOwnPositioner", true},
        {"inRectangle", false}, {"inOwnItem", false}};
    for (const auto& [name, arranged] : cases) {
        EXPECT_EQ(LayoutGroup::IsArranged(Named(name)->Item()), arranged) << name.toStdString();
    }
    QQuickItem alone;
    EXPECT_FALSE(LayoutGroup::IsArranged(&alone));
}

TEST_F(LayoutTest, AspectFittersFollowTheirParent) {
    Show(R"(Item { objectName: "frame"; width: 400; height: 200
        Item { objectName: "inside"; AspectRatioFitter { mode: AspectRatioFitter.FitInParent } }
        Item { objectName: "around"; AspectRatioFitter { mode: AspectRatioFitter.EnvelopeParent } }
        Item { objectName: "banner"; width: parent.width; AspectRatioFitter { aspectRatio: 4 } } })");
    // The ratio comes out as 1 where none is given. Fitting takes the shorter side, 200, and
    // centres it at (400 - 200) / 2; enveloping takes the longer, 400, and hangs over by 100 above
    // and below.
    EXPECT_EQ(PlaceOf("inside"), Rect(100, 0, 200, 200));
    EXPECT_EQ(PlaceOf("around"), Rect(0, -100, 400, 400));

    // No frames are stepped from here on, so the fitters have to follow the new size at once. The
    // sides now swap roles: 100 fits and 300 envelopes, and the banner's height is 100 / 4.
    Named("frame")->Item()->setSize({100, 300});
    EXPECT_EQ(PlaceOf("inside"), Rect(0, 100, 100, 100));
    EXPECT_EQ(PlaceOf("around"), Rect(-100, 0, 300, 300));
    EXPECT_EQ(PlaceOf("banner"), Rect(0, 0, 100, 25));
}

TEST_F(LayoutTest, CanvasesSortAcrossScenesAndHideWithoutDeactivating) {
    root = Instantiate(R"(Item { anchors.fill: parent
        Canvas { objectName: "popup"; sortOrder: 5; Rectangle { anchors.fill: parent; color: "red" } } })");
    // Made later and in a scene of its own, but red stays on top, because order 5 beats the
    // default.
    Instantiate("Canvas { Rectangle { anchors.fill: parent; color: 'blue' } }");
    EXPECT_EQ(ColorAt(Grab(), At(500, 500)), Qt::red);

    Named<Canvas>("popup")->SetCanvasEnabled(false);
    EXPECT_EQ(ColorAt(Grab(), At(500, 500)), Qt::blue);
    // Disabling only takes the canvas out of the picture; its item still counts as active.
    EXPECT_TRUE(Named("popup")->IsActiveInTree());

    Named<Canvas>("popup")->SetCanvasEnabled(true);
    EXPECT_EQ(ColorAt(Grab(), At(500, 500)), Qt::red);
}

} // namespace
} // namespace Vexlin::Testing
