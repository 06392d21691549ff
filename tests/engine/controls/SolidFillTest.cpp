/*
 * Puts a full-window fill through a run of property changes twice, once as SolidFill and once as
 * Qt's Rectangle, and requires the pictures grabbed after each change to match exactly. The
 * SolidFill run also records, step by step, whether the two fills of the same colour report being
 * left to the clear. A separate test taps through a fill to a button to tie pointer blocking to
 * opacity.
 */
#include "engine/controls/SolidFill.h"

#include "engine/controls/Button.h"
#include "tests/support/engine/Pixels.h"
#include "tests/support/engine/ToolkitTest.h"

#include <QQmlProperty>

namespace Vexlin::Testing {
namespace {

class SolidFillTest : public ToolkitTest {
protected:
    /// A fill over the whole window under a light and a panel, with a second fill of its colour and a third
    /// of another over it, and a mark under it, hidden at first; `%1` is the fill's type.
    static QString Scene(const QString& type) {
        // A single arg() call replaces every %1, so the three fills always share one type. The
        // second fill at opacity 0.5 blends a colour over itself, 0.5c + 0.5c = c, which is why it
        // can be left out while the first one is.
        return QString(R"(
            Rectangle { objectName: "under"; width: 40; height: 40; color: "#c03020"; visible: false }
            Item { objectName: "holder"; anchors.fill: parent
                %1 { objectName: "first"; anchors.fill: parent; color: "#10141c" }
                %1 { objectName: "second"; anchors.fill: parent; color: "#10141c"; opacity: 0.5; visible: false }
                %1 { objectName: "third"; x: 60; y: 400; width: 200; height: 200; color: "#284060"; visible: false }
                Rectangle { width: parent.width; height: 300; color: "#5090a0ff" }
                Rectangle { x: 100; y: 500; width: 300; height: 120; color: "#e0e0e0" }
            })")
            .arg(type);
    }
};

TEST_F(SolidFillTest, IsLeftToTheClearOnlyWhileThatDrawsTheSamePictureAsQtsRectangle) {
    // Changed one after another, each undone by a later one, so that a fill goes back to being drawn or left
    // out from what it was the frame before.
    struct Step {
        QString name;
        const char* property;
        QVariant value;
        // Expected LeftToClear() of the first and second fill once the step's frame has run.
        bool firstLeft;
        bool secondLeft;
    };
    // The order matters, as each row builds on the state left by those before it. A left margin of
    // 30 bares a strip of the window, so both fills must be drawn until the margin returns to 0.
    // Wherever the first fill is drawn or hidden, the second is expected to be drawn too.
    const std::vector<Step> steps{
        {"first", "color", "#10141c", true, false},
        {"second", "visible", true, true, true},
        {"first", "anchors.leftMargin", 30, false, false},
        {"first", "anchors.leftMargin", 0, true, true},
        {"first", "opacity", 0.6, false, false},
        {"first", "opacity", 1, true, true},
        {"under", "visible", true, false, false},
        {"under", "visible", false, true, true},
        {"first", "color", "#e010141c", false, false},
        {"first", "color", "#10141c", true, true},
        {"holder", "rotation", 4, false, false},
        {"holder", "rotation", 0, true, true},
        {"holder", "clip", true, false, false},
        {"holder", "clip", false, true, true},
        {"holder", "layer.enabled", true, false, false},
        {"holder", "layer.enabled", false, true, true},
        {"third", "visible", true, true, true},
        {"second", "color", "#182030", true, false},
        {"first", "visible", false, false, false},
    };
    const auto draw = [&](const QString& type) {
        // The last steps leave the first fill hidden and the second recoloured, so each run needs
        // a new scene.
        Destroy(root);
        Show(Scene(type));
        std::vector<QImage> pictures;
        std::vector<std::pair<bool, bool>> left;
        for (const Step& step : steps) {
            // QQmlProperty resolves dotted names such as anchors.leftMargin, which
            // QObject::setProperty would not.
            QQmlProperty(Named(step.name)->Item(), step.property).write(step.value);
            StepFrames();
            pictures.push_back(Grab());
            // Only SolidFill has LeftToClear(), so the Rectangle run returns an empty list.
            if (type == "SolidFill") {
                left.emplace_back(Named<SolidFill>("first")->LeftToClear(),
                                  Named<SolidFill>("second")->LeftToClear());
            }
        }
        return std::pair(pictures, left);
    };
    const auto [fills, left] = draw("SolidFill");
    const auto [rectangles, unused] = draw("Rectangle");
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const QString change =
            QString("%1.%2: %3").arg(steps[step].name, steps[step].property, steps[step].value.toString());
        EXPECT_EQ(LargestDifference(fills[step], rectangles[step]), 0) << change.toStdString();
        EXPECT_EQ(left[step], std::pair(steps[step].firstLeft, steps[step].secondLeft))
            << change.toStdString();
    }
}

TEST_F(SolidFillTest, StopsThePointerWhereItCanBeSeen) {
    // The fill is declared after the button and so lies over it, taking the first tap.
    Show(R"(
        Button { objectName: "button"; width: 300; height: 300; property int taps; onClicked: ++taps }
        SolidFill { objectName: "fill"; anchors.fill: parent; color: "#10141c" })");
    const Ref<Button> button = Named<Button>("button");
    hands.Tap(At(100, 100));
    EXPECT_EQ(button->property("taps"), 0);
    Named("fill")->Item()->setOpacity(0);
    hands.Tap(At(100, 100));
    EXPECT_EQ(button->property("taps"), 1);
}

} // namespace
} // namespace Vexlin::Testing
