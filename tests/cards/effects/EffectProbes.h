/*
 * Records what effect code asks of a setter, a step, a touch view and a state controller, in
 * public counters and lists that a test reads afterwards. The setter and the step suspend for one
 * frame before they answer, which leaves a test time to reset or reapply them while work is in
 * flight. The state controller answers with a finished task instead. All are QML elements, so a
 * test can create them by name in a snippet.
 */
#pragma once

#include "cards/effects/setters/BaseShaderSetter.h"
#include "cards/effects/steps/CollectibleVfxAttribute.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Testing {

using namespace Collectibles;

/// A setter that waits a frame before it answers, and counts its resets.
class ProbeShaderSetter : public ShaderSetter<float> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ShaderSetter::ShaderSetter;

    float Value() const override { return 0; }
    void Reset() override {
        // Counted in the virtual call, so a reset that the base class starts itself, as on a
        // second application, is counted like a test's own.
        ++resets;
        ShaderSetter::Reset();
    }

    int resets = 0;
    int gathers = 0;
    CancellationToken lastToken;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr, CollectibleVfxDataPtr, CancellationToken token) override {
        // Kept before the first suspension, so a test can copy the token as soon as ApplyAsync
        // returns, without awaiting the task.
        lastToken = token;
        co_await NextFrame();
        co_return token.IsCancelled() ? TaskOutcome::Cancelled() : TaskOutcome::Success();
    }
    Task<UpdateTypeSetPtr> GatherUpdateTypes(CollectibleVfxDataPtr) override {
        ++gathers;
        // A new set for each gather, so a cached answer can be told from a fresh one by its
        // address.
        co_return std::make_shared<UpdateTypeSet>(UpdateTypeSet{SetterUpdateTypes::Material});
    }
};

/// A step that waits a frame, then answers as it was told.
class ProbeVfxAttribute : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    int evaluations = 0;
    int offset = 0;
    // Read only when the step resumes, so a change made during the wait still counts. Cancellation
    // takes precedence over it.
    TaskOutcome answer = TaskOutcome::Success();

    int GetOffset() override { return offset; }
    int SetRenderQueue(int queue) override { return queue + offset; }

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr) override {
        ++evaluations;
        // Taken before the wait so that it belongs to this evaluation; after the frame, a reset
        // may already have changed what the step holds.
        const CancellationToken token = GetCancellationToken();
        co_await NextFrame();
        co_return token.IsCancelled() ? TaskOutcome::Cancelled() : answer;
    }
};

} // namespace Vexlin::Testing

#include "cards/effects/touch/TouchPoint.h"

namespace Vexlin::Testing {

/// A touch view that writes down the phases it hears.
class ProbeTouchView : public Component, public Collectibles::ITouchView {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(Vexlin::Collectibles::ITouchView)

public:
    using Component::Component;

    void OnBeginTouch(const TouchPoint& point) override { heard.append("begin " + X(point)); }
    void OnMovedTouch(const TouchPoint& point) override { heard.append("moved " + X(point)); }
    void OnStationaryTouch(const TouchPoint& point) override { heard.append("stationary " + X(point)); }
    void OnEndTouch(const TouchPoint& point) override { heard.append("end " + X(point)); }
    void Setup(const Ref<MeshRenderer>&, const Ref<MeshFilter>&, const QList<Ref<SceneObject>>&) override {}
    // Ignored, so a view that was switched off still writes down the phases it is handed.
    void SetActive(bool) override {}

    QStringList heard;

private:
    static QString X(const TouchPoint& point) { return QString::number(point.hit.point.x); }
};

} // namespace Vexlin::Testing

#include "cards/effects/states/ObjectStateController.h"

namespace Vexlin::Testing {

/// A state controller that writes down the states it loads, and knows no state called "broken".
class ProbeStateController : public Collectibles::ObjectStateController {
    Q_OBJECT
    QML_ELEMENT

public:
    using ObjectStateController::ObjectStateController;

    Task<TaskOutcome> LoadState(QString key) override {
        // Noted before the key is judged, so a refused "broken" appears in the list too.
        loaded.append(key);
        return Task<TaskOutcome>::Completed(key == "broken" ? TaskOutcome::Failure("No State Loaded")
                                                            : TaskOutcome::Success());
    }
    Task<TaskOutcome> SaveState(QString) override {
        return Task<TaskOutcome>::Completed(TaskOutcome::Success());
    }
    void Initialize() override {}
    void Reset() override { ++resets; }

    QStringList loaded;
    int resets = 0;
};

} // namespace Vexlin::Testing
