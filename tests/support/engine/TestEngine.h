#pragma once

#include "engine/objects/Engine.h"
#include "engine/objects/Scenes.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/engine/LogWatch.h"

#include <QImage>

namespace Vexlin::Testing {

/// An engine whose time passes only when told to, and whose log is watched.
///
/// Before each frame it handles Qt's events and waits for all PendingWork, so a worker job or a transfer
/// takes one frame however slow the machine is.
class TestEngine : public LogWatch {
public:
    static constexpr Seconds DefaultPatience = 30s;

    TestEngine();
    virtual ~TestEngine() = default;

    void StepFrames(int count = 1);

    /// Lets time pass, in frames of the given length.
    void StepTime(Seconds duration, Seconds frame = FrameLoop::DefaultFrame);

    /// Steps frames until the condition holds; false if it has not within `limit` on the engine's clock.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, Seconds limit = DefaultPatience);
    /// The same for work that goes on in real time beside the engine (video, the web engine): the test sleeps
    /// for `pause` before each look, so that the work gets on.
    [[nodiscard]] bool StepUntilInRealTime(const std::function<bool()>& condition, Seconds limit,
                                           std::chrono::milliseconds pause);

    /// Steps frames until the task has ended, and gives its result or throws its failure.
    template <class T>
    T Await(const Task<T>& task, Seconds limit = DefaultPatience) {
        if (!StepUntil([&] { return task.IsCompleted(); }, limit)) {
            throw std::runtime_error("The task did not end in time.");
        }
        return task.Result();
    }

    /// A template from QML text. QtQuick and Vexlin are already imported.
    ObjectTemplate TemplateFrom(const QString& qml);

    /// An instance of QML text, awake but not yet started.
    template <class T = SceneObject>
    Ref<T> Instantiate(const QString& qml, const Ref<QObject>& parent = {}) {
        return TemplateFrom(qml).Instantiate<T>(parent);
    }

    /// Maps the window. It still draws only for screenshots, until `Engine::Window()->SetDrawsChanges(true)`.
    void ShowWindow();

    /// Draws the window as it is now.
    QImage Grab();

    /// The same, and saves the picture as `screenshots/<name>.png` in the build folder.
    QImage Screenshot(const QString& name);

    /// Handles Qt's events until no awaited work is under way, without a frame.
    void Settle();

protected:
    /// The labels of the work that a frame has to wait for: by default, all of it.
    virtual QStringList AwaitedWork();

private:
    Engine engine;
};

} // namespace Vexlin::Testing
