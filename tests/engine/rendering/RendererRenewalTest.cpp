#include "engine/rendering/RendererRenewal.h"
#include "tests/support/engine/EngineTest.h"

#include <QElapsedTimer>
#include <private/qquickwindow_p.h>

#include <atomic>
#include <functional>
#include <memory>

namespace Vexlin::Testing {
namespace {

using RendererRenewalTest = EngineTest;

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

// The graphics device gives the old renderer's buffers back as it begins a frame after the renderer went, and
// the memory manager hands the pages to the system once told: the renewal is told only after such a frame,
// under either loop.
TEST_F(RendererRenewalTest, IsToldOnlyOnceAFrameHasBegunWithoutTheOldRenderer) {
    const Ref<SceneObject> root = Instantiate(R"(Rectangle { anchors.fill: parent; color: "red" })");
    PhoneWindow* const window = Engine::Window();
    ShowWindow();
    Grab();
    QSGRenderer* const old = QQuickWindowPrivate::get(window)->renderer;
    ASSERT_NE(old, nullptr);

    // The drawing thread may still be in a handler as it is disconnected.
    struct Seen {
        std::atomic<bool> begunWithoutOld = false;
        std::atomic<int> told = 0;
        std::atomic<bool> toldTooSoon = false;
    };
    const auto seen = std::make_shared<Seen>();
    const QMetaObject::Connection begun = QObject::connect(
        window, &QQuickWindow::beforeFrameBegin, window,
        [seen, window, old] {
            if (QQuickWindowPrivate::get(window)->renderer != old) {
                seen->begunWithoutOld = true;
            }
        },
        Qt::DirectConnection);
    RendererRenewal::Renewed.Add(window, [seen] {
        ++seen->told;
        seen->toldTooSoon = seen->toldTooSoon || !seen->begunWithoutOld;
    });

    StepTime(RendererRenewal::Lifetime, 1s);
    ASSERT_TRUE(RendererRenewal::Renew(window));
    window->SetDrawsChanges(true);
    root->Item()->setProperty("color", QColor("blue"));
    EXPECT_TRUE(WaitFor([&] { return seen->told > 0; }));
    window->SetDrawsChanges(false);
    QObject::disconnect(begun);
    EXPECT_FALSE(seen->toldTooSoon);
}

} // namespace
} // namespace Vexlin::Testing
