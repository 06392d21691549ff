/*
 * Turns authored rectangle layouts into state records and moves the target between them. The base
 * class looks up the key and passes the record to `Load`, which writes it to the target's
 * RectTransform; `Save` reads the RectTransform back into the record. Exceptions leave by
 * different ways: a load ends in a failed outcome, while a save logs and throws on.
 */
#include "cards/effects/states/RectTransformStateController.h"

#include "core/logging/VELog.h"
#include "engine/geometry/RectTransform.h"
#include "engine/text/Format.h"

namespace Vexlin::Collectibles {

RectTransformState KeyPairRectTransformState::State() const {
    RectTransformState state;
    state.position = Vector3(position.x(), position.y(), position.z());
    state.rotation = Quaternion::Euler(eulerAngles.x(), eulerAngles.y(), eulerAngles.z());
    state.scale = Vector3(scale.x(), scale.y(), scale.z());
    state.anchoredPosition = Vector2(anchoredPosition.x(), anchoredPosition.y());
    state.anchorMin = Vector2(anchorMin.x(), anchorMin.y());
    state.anchorMax = Vector2(anchorMax.x(), anchorMax.y());
    state.sizeDelta = Vector2(sizeDelta.x(), sizeDelta.y());
    state.pivot = Vector2(pivot.x(), pivot.y());
    // An authored rect with x 10, y 20, width 100 and height 50 becomes position (10, 20) and size
    // (100, 50).
    state.rect = Rect(Vector2(rect.x(), rect.y()), Vector2(rect.width(), rect.height()));
    state.rectScale = rectScale;
    return state;
}

void RectTransformStateController::Initialize() {
    GenericObjectStateController::Initialize();
    // Runs even when the base returns early, and `LoadState` calls this before each load, so the
    // flag is current when `Load` reads it.
    hasMeshController = bool(meshController);
}

QList<std::pair<QString, RectTransformState>> RectTransformStateController::SavedStates() const {
    QList<std::pair<QString, RectTransformState>> states;
    for (const Ref<KeyPairRectTransformState>& pair : savedStates) {
        if (pair) {
            states.append({pair->key, pair->State()});
        }
    }
    return states;
}

Task<TaskOutcome> RectTransformStateController::Load(RectTransformState data) {
    try {
        data.SetRect(RectTransform::Of(target));
        // The mesh comes second because it is fitted to the rectangle just set.
        if (hasMeshController) {
            meshController->UpdateRect(true);
        }
    } catch (const std::exception& error) {
        co_return TaskOutcome::Failure(
            Format("RectTransformStateController: Load - {0}", QString(error.what())));
    }
    co_return TaskOutcome{true, QString("")};
}

TaskOutcome RectTransformStateController::Save(RectTransformState& data) {
    try {
        data.UpdateState(RectTransform::Of(target));
    } catch (const std::exception& error) {
        VELog::LogError(Format("RectTransformStateController: Save - {0}", QString(error.what())));
        // The exception leaves `SaveState` before the record is stored, so the look-up keeps the
        // key's former state.
        throw;
    }
    return {true, QString("")};
}

} // namespace Vexlin::Collectibles
