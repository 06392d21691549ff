#include "engine/objects/Engine.h"

#include "engine/input/PointerSystem.h"
#include "engine/objects/Application.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/ResourceFiles.h"
#include "engine/objects/Scenes.h"
#include "engine/qml/QmlTypes.h"
#include "engine/rendering/DrawingThread.h"
#include "engine/rendering/RendererRenewal.h"
#include "engine/rendering/SharedContext.h"
#include "engine/tasks/Workers.h"
#include "engine/time/AnimationDriver.h"
#include "engine/time/FrameLoop.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>
#include <QtQuick/private/qsgrenderloop_p.h>

namespace Vexlin {
namespace {

Engine* current = nullptr;

Engine& Current() {
    if (!current) {
        throw EmptyReference("The engine");
    }
    return *current;
}

/// Qt loads every image plugin the first time that it looks for a decoder, which on the main thread would
/// hold back the first scene's pictures and so the first frame.
void LoadImageDecoders() {
    QBuffer nothing;
    QImageReader(&nothing, "png").canRead();
}

/// The threaded loop installs a driver of its own as it starts, once for the process, which would play Qt's
/// animations on the system's clock and keep the engine's from being installed.
void TakeOverAnimations() {
    static bool taken = false;
    QAnimationDriver* const loops = QSGRenderLoop::instance()->animationDriver();
    if (loops && !std::exchange(taken, true)) {
        loops->uninstall();
    }
}

/// Mesa's software rasteriser starts a thread for each processor, and every frame wakes them all to share out
/// its tiles. The app's frames fill in a few milliseconds on four: on fifteen processors of a quiet machine,
/// the extra threads cost the collection's fling a fifth more processor time and the turning 3D card up to
/// twice as much, and drew no frame more. A count that the user set stands (Mesa takes an empty one for
/// none), and a driver of a graphics processor reads none.
void LimitSoftwareRasteriserThreads() {
    constexpr int Threads = 4;
    if (qEnvironmentVariableIsEmpty("LP_NUM_THREADS") && QThread::idealThreadCount() > Threads) {
        qputenv("LP_NUM_THREADS", QByteArray::number(Threads));
    }
}

} // namespace

void Engine::PrepareProcess(RenderLoop loop) {
    // The main thread changes the scene; with the threaded loop another draws it, so that while Mesa's
    // threads fill the pixels of one frame the main thread goes on with the next. Tests step the basic loop's
    // frames.
    const bool threaded = loop == RenderLoop::Threaded;
    qputenv("QSG_RENDER_LOOP", threaded ? "threaded" : "basic");
    DrawingThread::SetSeparate(threaded);
    // Text is scaled, faded and drawn into textures, where smoothing by subpixels leaves coloured fringes.
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
    // The script engine compiles a function to machine code once it has been called this often. At Qt's own
    // threshold of three it compiles some six hundred bindings and handlers as the app starts, most of which
    // run only a few times. Each compilation writes its code and then takes the page's write right away,
    // which interrupts every processor that runs one of the app's threads. At a hundred calls some forty are
    // compiled during the launch, those that are hot.
    qputenv("QV4_JIT_CALL_THRESHOLD", "100");
    LimitSoftwareRasteriserThreads();
    // The web view is loaded on demand, which works only if the window's graphics context shares with one
    // made before it. Qt would make that on the main thread as the application is made (with
    // Qt::AA_ShareOpenGLContexts), driver and all; it is made beside the main thread's first work instead.
    SharedContext::MakeAhead();
    // A thousand types take a good part of the time before the first frame, and so does finding the files.
    RegisterQmlTypesAhead();
    ResourceFiles::ListAhead();
}

Engine::Engine() {
    RunOnWorker(&LoadImageDecoders);
    RegisterQmlTypes();
    current = this;
    Application::quitting = false;
    qml = std::make_unique<QQmlEngine>();
    window = std::make_unique<PhoneWindow>();
    DrawingThread::Watch(window.get());
    TakeOverAnimations();
    animationDriver = std::make_unique<AnimationDriver>();
    qApp->installEventFilter(this);
    Lifecycle::Install(this);
    PointerSystem::Install();
    FrameLoop::Ending.Add(this, [this] { window->SettleLayouts(); });
    FrameLoop::Ended.Add(this, [this] { window->DrawPendingChanges(); });
    FrameLoop::SetDrawingBehind([this] { return window->DrawingBehind(); });
    // A screen that went took its nodes with it, and its batches wait in the renderer for one as large.
    Scenes::Unloaded.Add(this, [this](const QString&) { RendererRenewal::Renew(window.get()); });
}

Engine::~Engine() {
    FrameLoop::Stop();
    FrameLoop::SetDrawingBehind({});
    Application::quitting = true;
    Application::Quitting.RaiseGuarded();
    Detail::Coroutine::StopAll();
    Scenes::DestroyAll();
    // Again, for those that the scenes' last words began.
    Detail::Coroutine::StopAll();
    Detail::StopWorkers();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Lifetime::End(this);
    window.reset();
    qml.reset();
    current = nullptr;
}

int Engine::Run() {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [](Qt::ApplicationState state) { Application::SetFocused(state == Qt::ApplicationActive); });
    connect(window.get(), &QWindow::windowStateChanged, this,
            [](Qt::WindowState state) { Application::SetPaused(state == Qt::WindowMinimized); });
    window->Open();
    FrameLoop::Start();
    return QGuiApplication::exec();
}

bool Engine::Exists() {
    return current != nullptr;
}

QQmlEngine* Engine::Qml() {
    return Current().qml.get();
}

PhoneWindow* Engine::Window() {
    return Current().window.get();
}

QQuickItem* Engine::Stage() {
    return Window()->Stage();
}

// Items that QML itself deletes (a Repeater's or a Loader's) end their life like any other.
bool Engine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DeferredDelete && watched->isQuickItemType()) {
        Lifecycle::End(watched);
    }
    return false;
}

} // namespace Vexlin
