#include "engine/rendering/RenderTexture.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Pixels.h"

#include <QOpenGLContext>
#include <QSGRendererInterface>

#include <atomic>

namespace Vexlin::Testing {
namespace {

using SharedContextTest = EngineTest;

/// The context that the window's scene graph draws with.
QOpenGLContext* WindowContext() {
    PhoneWindow* const window = Engine::Window();
    return static_cast<QOpenGLContext*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::OpenGLContextResource));
}

/// Whether the context made ahead had been made whole when the window's scene graph made its own, which reads
/// it: seen as the scene graph starts, on the thread that draws. Each test runs in a process of its own,
/// whose first exposure or grab comes while the context is still being made.
class ContextAtStart {
public:
    ContextAtStart() {
        PhoneWindow* const window = Engine::Window();
        if (window->isSceneGraphInitialized()) {
            return;
        }
        QObject::connect(
            window, &QQuickWindow::sceneGraphInitialized, &guard,
            [this] {
                const QOpenGLContext* const shared = QOpenGLContext::globalShareContext();
                const QThread* const main = QCoreApplication::instance()->thread();
                // Its share group goes to the main thread as the last of its making.
                whole = shared && shared->isValid() && shared->shareGroup() &&
                        shared->shareGroup()->thread() == main;
                seen = true;
            },
            Qt::DirectConnection);
        watched = true;
    }

    /// Unless an earlier test of the same run started the window's scene graph.
    bool WasWhole() const { return !watched || (seen && whole); }

private:
    QObject guard;
    bool watched = false;
    std::atomic<bool> seen = false;
    std::atomic<bool> whole = false;
};

// The web view draws into the window through Qt's global share context, which the window's own context must
// share with from its start. It is made beside the main thread's first work, not as the application is made,
// and its share group is the main thread's, where the application's end deletes both.
TEST_F(SharedContextTest, TheWindowsContextSharesWithTheOneMadeAheadFromItsFirstExposure) {
    const ContextAtStart start;
    Instantiate(R"(Rectangle { anchors.fill: parent; color: "red" })");
    ShowWindow();
    Grab();

    QOpenGLContext* const shared = QOpenGLContext::globalShareContext();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->isValid());
    EXPECT_EQ(shared->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(shared->shareGroup()->thread(), QCoreApplication::instance()->thread());
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    QOpenGLContext* const own = WindowContext();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_TRUE(QOpenGLContext::areSharing(own, shared));
    EXPECT_TRUE(start.WasWhole());
}

// A picture of an item taken before the window was ever shown makes a context for the grab, which must share
// too.
TEST_F(SharedContextTest, APictureTakenBeforeTheWindowIsShownWaitsForIt) {
    const ContextAtStart start;
    const Ref<SceneObject> box = Instantiate(R"(Rectangle { width: 64; height: 64; color: "red" })");
    const QImage picture = RenderTexture::Capture(box->Item(), {64, 64});
    EXPECT_TRUE(start.WasWhole());
    ASSERT_NE(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_TRUE(QOpenGLContext::globalShareContext()->isValid());
    EXPECT_THAT(picture.pixelColor(32, 32), LooksLike("red"));
}

} // namespace
} // namespace Vexlin::Testing
