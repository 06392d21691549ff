#include "tests/support/engine/EngineTest.h"

#include <QElapsedTimer>

namespace Vexlin::Testing {
namespace {

using Window = EngineTest;

constexpr std::chrono::milliseconds Spacing{250};
constexpr int PatienceMilliseconds = 10'000;

/// Handles Qt's events, in real time, until the condition holds or the patience runs out.
bool WaitFor(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < PatienceMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return condition();
}

// Changes that come sooner than the spacing after a drawn frame wait for it, and the last of them is drawn.
TEST_F(Window, SpacesItsFramesAndDrawsTheLastChange) {
    const Ref<SceneObject> root = Instantiate(R"(Rectangle { anchors.fill: parent; color: "red" })");
    QQuickItem* const rectangle = root->Item();
    PhoneWindow* const window = Engine::Window();
    ShowWindow();
    window->SetDrawsChanges(true);
    window->SetFrameSpacing(Spacing);
    QList<qint64> drawnAt;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { drawnAt.append(clock.elapsed()); });
    ASSERT_TRUE(WaitFor([&] { return !drawnAt.isEmpty(); }));

    const qsizetype before = drawnAt.size();
    rectangle->setProperty("color", QColor("blue"));
    ASSERT_TRUE(WaitFor([&] { return drawnAt.size() > before; }));
    rectangle->setProperty("color", QColor("green"));
    ASSERT_TRUE(WaitFor([&] { return drawnAt.size() > before + 1; }));

    for (qsizetype frame = 1; frame < drawnAt.size(); ++frame) {
        EXPECT_GE(drawnAt[frame] - drawnAt[frame - 1], Spacing.count()) << "frame " << frame;
    }
    window->SetFrameSpacing({});
    EXPECT_EQ(Grab().pixelColor(10, 10), QColor("green"));
}

} // namespace
} // namespace Vexlin::Testing
