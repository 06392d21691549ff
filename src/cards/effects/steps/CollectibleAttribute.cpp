/*
 * Keeps a component to one evaluation at a time. `TryInitEvaluation` takes it and creates a fresh
 * cancellation source; it stays busy, even after the work has ended, until `Reset` cancels that
 * source and frees it.
 */
#include "cards/effects/steps/CollectibleAttribute.h"

#include "cards/effects/ShaderProperty.h"
#include "core/logging/VELog.h"
#include "engine/objects/SceneObject.h"

namespace Vexlin::Collectibles {

void CollectibleAttribute::Reset() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    busy = false;
}

TaskOutcome CollectibleAttribute::TryInitEvaluation() {
    if (busy) {
        const QString text = TypeName() + " is busy. Call Reset() first.";
        const Ref<SceneObject> object = Object();
        VELog::LogError(text + " (" + (object ? object->Path() : QString()) + ")");
        return TaskOutcome::Failure(text);
    }
    // Must come before the new source is made, since `Reset` cancels whichever source is present.
    // The call is virtual, so overrides also drop what an earlier evaluation left behind.
    Reset();
    cancellationTokenSource.emplace();
    busy = true;
    return TaskOutcome::Success();
}

QString CollectibleAttribute::TypeName() const {
    return ShortClassName(*this);
}

CancellationToken CollectibleAttribute::GetCancellationToken() const {
    // Before the first evaluation there is no source, and a default token is returned.
    return cancellationTokenSource ? cancellationTokenSource->Token() : CancellationToken();
}

} // namespace Vexlin::Collectibles
