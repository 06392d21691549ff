#include "core/localization/I2Loc.h"
#include "engine/controls/SolidFill.h"
#include "tests/support/app/Journey.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>
#include <QSGSimpleRectNode>

namespace Vexlin {
namespace {

/// A pixel in a colour of its own.
class Mark : public QQuickItem {
public:
    explicit Mark(QQuickItem* parent) : QQuickItem(parent) {
        setFlag(ItemHasContents);
        setSize({1, 1});
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        auto* node = old ? static_cast<QSGSimpleRectNode*>(old) : new QSGSimpleRectNode;
        node->setRect(boundingRect());
        node->setColor(QColor("#ff00ff"));
        return node;
    }
};

/// The backdrops' ground, left to the window's clear wherever it is the first thing drawn over the whole
/// window, against the same picture with a mark under everything, which leaves nothing to the clear.
struct BackdropClear : Testing::Journey, testing::WithParamInterface<const char*> {
    void TearDown() override {
        delete mark;
        Testing::Journey::TearDown();
    }

    /// The window's picture now, against the same drawn with the mark under everything: the same but for the
    /// mark's own pixel. A picture that comes or a timer that fires between two grabs changes the scene by
    /// itself, so the mark's picture is compared only with the pictures without it taken just before and just
    /// after, when those two agree.
    void ExpectTheSamePicture(const QString& when) {
        if (!mark) {
            // Under the stage, the first thing that the window draws.
            mark = new Mark(Engine::Window()->contentItem());
            mark->setZ(-1000);
        }
        ++looked;
        for (int attempt = 0; attempt < 5; ++attempt) {
            mark->setVisible(false);
            const QImage left = Grab();
            const bool leftNow = AnyLeftToClear(Engine::Window()->contentItem());
            mark->setVisible(true);
            const QImage drawn = Engine::Window()->grabWindow();
            mark->setVisible(false);
            if (Engine::Window()->grabWindow() != left) {
                continue;
            }
            ++compared;
            leftInAny = leftInAny || leftNow;
            ExpectTheSameButForTheMark(left, drawn, when);
            return;
        }
    }

    static void ExpectTheSameButForTheMark(const QImage& left, const QImage& drawn, const QString& when) {
        ASSERT_EQ(left.size(), drawn.size());
        int apart = 0;
        QString first;
        for (int y = 0; y < left.height(); ++y) {
            for (int x = y == 0 ? 1 : 0; x < left.width(); ++x) {
                if (left.pixel(x, y) != drawn.pixel(x, y) && apart++ == 0) {
                    first = QString("%1, %2: %3 against %4")
                                .arg(x)
                                .arg(y)
                                .arg(left.pixelColor(x, y).name(), drawn.pixelColor(x, y).name());
                }
            }
        }
        EXPECT_EQ(apart, 0) << when.toStdString() << ", first at " << first.toStdString();
    }

    /// Steps frame by frame for `duration`, looking at every `every`th.
    void StepLooking(Seconds duration, const QString& when, int every = 2) {
        const int frames = int(duration / FrameLoop::DefaultFrame);
        for (int frame = 0; frame < frames; ++frame) {
            StepFrames();
            if (frame % every == 0) {
                ExpectTheSamePicture(QString("%1, frame %2").arg(when).arg(frame));
            }
        }
    }

    static bool AnyLeftToClear(const QQuickItem* item) {
        if (const auto* fill = qobject_cast<const SolidFill*>(item); fill && fill->LeftToClear()) {
            return true;
        }
        const QList<QQuickItem*> children = item->childItems();
        return std::ranges::any_of(children, [](const QQuickItem* child) { return AnyLeftToClear(child); });
    }

    QPointer<Mark> mark;
    bool leftInAny = false;
    int looked = 0;
    int compared = 0;
};

// From the first frame through the splash, the first run's screens and the curtain to home, a screen pushed
// and gone back from, the panel of further features over home and a popup over that; in editions of their own
// colours.
TEST_P(BackdropClear, EveryFrameIsThePictureThatTheBackdropsWouldDrawThemselves) {
    Launch({.edition = GetParam(), .settings = "[FeatureStates]\nSettings = On\n"});
    ExpectTheSamePicture("the first frame");
    ASSERT_TRUE(StepUntil([&] {
        ExpectTheSamePicture("the splash");
        return Sees("Skip");
    }));
    Tap("Skip");
    StepLooking(0.6s, "the first run's next page");
    Tap(Term("FTUE/CONTINUE_AS_GUEST"));
    ASSERT_TRUE(StepUntil([&] {
        ExpectTheSamePicture("the curtain to home");
        return Sees("ProfileHeader") && !ChangesScreen();
    }));
    StepLooking(1s, "home");

    Tap(Term("NavMenu/SETTINGS"));
    StepLooking(1.2s, "settings opening");
    Tap(Testing::Locator("BackBar"));
    StepLooking(1.2s, "back home");

    Tap(Term("NavBar/MORE"));
    StepLooking(0.8s, "the panel of further features");
    PopupManager::Instance()->Instantiate(I2Loc::Get("Common/No Connection"));
    StepLooking(0.6s, "a popup over the panel");
    Tap(Term("Common/Ok"));
    StepLooking(0.6s, "the popup closing");
    EXPECT_TRUE(leftInAny) << "no frame left a backdrop to the clear";
    EXPECT_GT(compared, looked * 3 / 4) << "the scene seldom held still for three grabs";
}

INSTANTIATE_TEST_SUITE_P(Editions, BackdropClear, testing::Values("Zezezuve", "Halcyra"));

} // namespace
} // namespace Vexlin
