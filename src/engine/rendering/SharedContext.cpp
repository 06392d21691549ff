#include "engine/rendering/SharedContext.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QThread>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qopenglcontext_p.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <thread>

namespace Vexlin::SharedContext {
namespace {

/// The thread that makes the context, from the platform's start until `Await` joins it. A program that ends
/// with `exit` ends no application, and so never frees the context: the thread is then joined as the program
/// ends, where one left running would end it with `std::terminate`.
std::jthread maker;
/// The context that it makes, which is Qt's global share context until the application ends.
QOpenGLContext* made = nullptr;

/// Makes the context on the maker's thread. Its share group is made here too, and goes to the main thread
/// with the context: a group left on a thread that has ended would never be deleted.
void Make(QThread* mainThread) {
    if (made->create()) {
        made->shareGroup()->moveToThread(mainThread);
    }
}

/// As the application ends, while the platform still stands: after the web engine's end and the scene
/// graph's, which began later. Qt would delete its own a little later, as the application's data goes.
void Free() {
    Await();
    if (qt_gl_global_share_context() == made) {
        qt_gl_set_global_share_context(nullptr);
    }
    delete std::exchange(made, nullptr);
}

/// Runs as the application is made, on the main thread, once the platform exists and before the application
/// would make a context of its own.
void Start() {
    QPlatformIntegration* const platform = QGuiApplicationPrivate::platformIntegration();
    // Asking whether the platform draws with OpenGL at all also sets up its OpenGL side, on this thread,
    // which the window asks for too: the maker would otherwise do so at the same time.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !platform ||
        !platform->hasCapability(QPlatformIntegration::OpenGL) || qt_gl_global_share_context() || made) {
        return;
    }
    // As Qt makes its own, with the default format. It is Qt's global share context from now on, so the
    // application makes none, and whoever asks whether there is one hears that there is (the web engine asks
    // as it loads, and warns if not); what it holds is read only once `Await` has joined the maker.
    made = new QOpenGLContext;
    made->setFormat(QSurfaceFormat::defaultFormat());
    qt_gl_set_global_share_context(made);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    maker = std::jthread(&Make, QThread::currentThread());
    qAddPostRoutine(&Free);
}

} // namespace

void MakeAhead() {
    // The first window asks the platform whether it may draw on another thread, and to find out the platform
    // makes a context of its own on the main thread, which would load the driver there after all. The app
    // chooses where it draws itself (QSG_RENDER_LOOP), so the answer changes nothing here.
    qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
    qAddPreRoutine(&Start);
}

void Await() {
    if (maker.joinable()) {
        maker.join();
    }
}

} // namespace Vexlin::SharedContext
