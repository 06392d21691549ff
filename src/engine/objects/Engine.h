#pragma once

#include "engine/objects/PhoneWindow.h"

#include <memory>

class QQmlEngine;

namespace Vexlin {

class AnimationDriver;

/// Owns the QML engine and the window, and ties scenes and components to the frame loop. There is one at a
/// time; when it goes, it stops every coroutine and destroys every scene.
class Engine : public QObject {
public:
    /// Where windows draw: on the main thread between frames, or on a thread of their own.
    enum class RenderLoop { Basic, Threaded };

    /// Call this before the QGuiApplication is made.
    static void PrepareProcess(RenderLoop loop = RenderLoop::Basic);

    Engine();
    ~Engine() override;

    /// Opens the window and runs frames in real time until the app quits. Returns the exit code.
    int Run();

    static bool Exists();
    static QQmlEngine* Qml();
    static PhoneWindow* Window();
    static QQuickItem* Stage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<AnimationDriver> animationDriver;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<PhoneWindow> window;
};

} // namespace Vexlin
