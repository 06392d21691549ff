/*
 * Connects the snap-scroll rig to the page models. The rig reports by index when a page's attach
 * point comes, goes, is selected or is deselected, and modelObjects keeps the model placed for
 * that index. Init has to supply the mesh ids before points are added, since an index without an
 * id gets no model. Scrolling feeds a colour range and a level to the enhanceables.
 */
#include "features/ftue/presentation/FTUESceneController.h"

#include "core/logging/VELog.h"
#include "features/ftue/presentation/FTUEModelGroup.h"
#include "ui/enhanceables/ColorEnhanceable.h"
#include "ui/scroll/SnapScrollModelRig.h"

namespace Vexlin::FTUE {

void FTUESceneController::Awake() {
    modelRig->AttachPointAdded = {this, &FTUESceneController::AttachPointAdded};
    modelRig->AttachPointRemoved = {
        this, [this](const Ref<SceneObject>&, int index) { AttachPointRemoved(index); }};
    modelRig->AttachPointSelected = {
        this, [this](const Ref<SceneObject>&, int index) { AttachPointSelected(index); }};
    modelRig->AttachPointDeselected = {
        this, [this](const Ref<SceneObject>&, int index) { AttachPointDeselected(index); }};
    modelRig->ScrolledEvent = {this, &FTUESceneController::Scrolled};
}

void FTUESceneController::Init(const QStringList& ids) {
    modelIds = ids;
}

void FTUESceneController::AttachPointAdded(const Ref<SceneObject>& attachPoint, int index) {
    // A model still held for this index is moved to the new point rather than instantiated a
    // second time.
    if (const Ref<FTUEModelGroup> placed = modelObjects.value(index)) {
        placed->Object()->SetParent(attachPoint);
        return;
    }
    KeyFTUEModelPair* pair = index < modelIds.size() ? modelGroups->Find(modelIds[index]) : nullptr;
    if (!pair || !pair->group) {
        return;
    }
    const Ref<FTUEModelGroup> group = pair->group.Instantiate<FTUEModelGroup>(attachPoint);
    group->Object()->SetName("Model_" + modelIds[index]);
    modelObjects.insert(index, group);
}

void FTUESceneController::AttachPointRemoved(int index) {
    // take() drops the entry as well, so a later point for the same index gets a fresh model
    // instead of a destroyed one.
    if (const Ref<FTUEModelGroup> placed = modelObjects.take(index)) {
        Destroy(placed->Object());
    }
}

void FTUESceneController::AttachPointSelected(int index) {
    if (const Ref<FTUEModelGroup> group = modelObjects.value(index)) {
        group->Activate();
    }
}

void FTUESceneController::AttachPointDeselected(int index) {
    if (const Ref<FTUEModelGroup> group = modelObjects.value(index)) {
        group->Deactivate();
    }
}

// Empty for an index out of range or an id without a pair. A pair without a template still gives
// its colour.
std::optional<QColor> FTUESceneController::ColorAt(int index) {
    KeyFTUEModelPair* pair =
        index >= 0 && index < modelIds.size() ? modelGroups->Find(modelIds[index]) : nullptr;
    return pair ? std::optional(pair->color) : std::nullopt;
}

void FTUESceneController::Scrolled(float position, int index) {
    if (!enhanceableController) {
        return;
    }
    if (!colorEnhanceables.Items().isEmpty() && index >= 0 && index < modelIds.size()) {
        const int last = static_cast<int>(modelIds.size()) - 1;
        // The range runs from the left page to the right one. At index 2, position -0.25 takes the
        // colours of pages 1 and 2, and position 0.25 those of pages 2 and 3. At either end the
        // neighbour is clamped, so both colours are the end page's own.
        std::optional<QColor> minimum = position < 0 ? ColorAt(std::max(0, index - 1)) : ColorAt(index);
        std::optional<QColor> maximum = position < 0 ? ColorAt(index) : ColorAt(std::min(last, index + 1));
        if (!minimum && !maximum) {
            VELog::LogError("No groups found!");
            return;
        }
        minimum = minimum.value_or(*maximum);
        maximum = maximum.value_or(*minimum);
        for (const Ref<ColorEnhanceable>& follower : colorEnhanceables) {
            if (follower) {
                follower->SetMinValue(*minimum);
                follower->SetMaxValue(*maximum);
            }
        }
    }
    // Measures the level from the left page of the pair in both directions: -0.25 becomes 0.75,
    // while 0.25 stays as it is.
    enhanceableController->SetLevel(position < 0 ? position + 1 : position);
}

} // namespace Vexlin::FTUE
