/*
 * Puts the two live face pictures of a card onto its thick and its flat display and keeps one of
 * the two on screen. InitAsync subscribes to both texture controllers and waits; each picture then
 * comes through GetTextureFromController, which hands it to both displays and ends that side's
 * wait. Thickness and forceFlat are the shared state, and they reach the displays only through
 * SetFlat. Reset drops the subscriptions and any pending wait.
 */
#include "cards/views/mesh/CardMeshDisplayController.h"

#include "cards/items/DisplayableItemView.h"
#include "cards/views/mesh/CardMeshDisplayView.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "engine/geometry/Canvas.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

using DisplayableItems::DisplayableItemViewBase;
using DisplayableItems::SubView;
using DisplayOption = CardMeshDisplayView::DisplayOption;

Task<TaskOutcome> CardMeshDisplayController::InitAsync(CancellationToken token) {
    ResetTaskCompletionSources();
    frontTaskCompletionSource.emplace();
    backTaskCompletionSource.emplace();
    // Both tasks are taken before the controllers are asked for pictures, because a face that has
    // already drawn completes and empties its source during this call.
    const Task<TaskOutcome> frontTask = frontTaskCompletionSource->GetTask();
    const Task<TaskOutcome> backTask = backTaskCompletionSource->GetTask();
    // Remembers the thickness in force now, which is the one Reset goes back to.
    defaultThicknes = thickness;
    meshCardDisplay->Init(frontTransform.Get(), backTransform.Get());
    flatCardDisplay->Init(frontTransform.Get(), backTransform.Get());
    // Subscribes first, then asks for the current picture: the event is raised only when a picture
    // becomes available, so one drawn earlier would go unnoticed until the next redraw. A null
    // answer leaves the wait open.
    front_rtCtrl->OnTextureUpdated.Add(this, &CardMeshDisplayController::UpdateFrontTexture);
    GetTextureFromController(SideOption::Front, front_rtCtrl->GetRenderTexture());
    back_rtCtrl->OnTextureUpdated.Add(this, &CardMeshDisplayController::UpdateBackTexture);
    GetTextureFromController(SideOption::Back, back_rtCtrl->GetRenderTexture());
    forceFlat = false;
    SetFlat();

    const QList<TaskOutcome> outcomes = co_await WhenAll(QList<Task<TaskOutcome>>{frontTask, backTask});
    // A cancelled token wins over the outcomes, even when both faces succeeded.
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    QStringList errors;
    bool succeeded = true;
    // Error texts of both sides are kept, so failures "a" and "b" are reported as "a, b".
    for (const TaskOutcome& outcome : outcomes) {
        succeeded = succeeded && outcome.success;
        if (!outcome.success && !outcome.error.isEmpty()) {
            errors.append(outcome.error);
        }
    }
    if (succeeded) {
        co_return TaskOutcome::Success();
    }
    co_return TaskOutcome::Failure(errors.isEmpty() ? QStringLiteral("Unknown error") : errors.join(", "));
}

void CardMeshDisplayController::ResetTaskCompletionSources() {
    for (SideSource* source : {&frontTaskCompletionSource, &backTaskCompletionSource}) {
        if (*source) {
            (*source)->TrySetResult(TaskOutcome::Cancelled());
            source->reset();
        }
    }
}

void CardMeshDisplayController::GetTextureFromController(SideOption side, const RenderTexturePtr& tex) {
    if (!tex) {
        return;
    }
    SideSource& source = side == SideOption::Back ? backTaskCompletionSource : frontTaskCompletionSource;
    const DisplayOption option = side == SideOption::Back ? DisplayOption::Back : DisplayOption::Front;
    meshCardDisplay->SetTexture(tex, option);
    flatCardDisplay->SetTexture(tex, option);
    // Only the first picture after InitAsync finds a source to complete; later ones just replace
    // the texture.
    if (source) {
        source->TrySetResult(TaskOutcome::Success());
        source.reset();
    }
    SetFlat();
}

void CardMeshDisplayController::RefreshVisibility(const Ref<DisplayableItemViewBase>& view,
                                                  const Ref<SubView>& subViewData, bool) {
    if (!subViewData) {
        return;
    }
    const Ref<SceneObject> viewRoot = subViewData->viewRoot.Get();
    // The null test keeps a sub view without a root from matching a frontRoot that is not set
    // either.
    if (viewRoot && viewRoot == frontRoot.Get()) {
        frontView = view;
        frontCanvas->SetCanvasEnabled(subViewData->IsVisible);
        front_rtCtrl->SetContinuousMotion(frontView && frontView->HasMotion());
    }
    if (viewRoot && viewRoot == backRoot.Get()) {
        backView = view;
        backCanvas->SetCanvasEnabled(subViewData->IsVisible);
        back_rtCtrl->SetContinuousMotion(backView && backView->HasMotion());
    }
    if (viewRoot) {
        viewRoot->SetActive(subViewData->IsVisible);
    }
    if (const Ref<SceneObject> attach = subViewData->attach.Get()) {
        attach->SetActive(subViewData->IsVisible);
    }
}

void CardMeshDisplayController::SetDisplayMotionVisibility(const Ref<DisplayableItemViewBase>& front,
                                                           const Ref<DisplayableItemViewBase>& back) {
    frontView = front;
    backView = back;
    front_rtCtrl->SetContinuousMotion(front && front->HasMotion());
    back_rtCtrl->SetContinuousMotion(back && back->HasMotion());
}

bool CardMeshDisplayController::IsFlat() const {
    // With the default values, a thickness of 0.01 is not below 0.001 and shows the thick card,
    // while 0.0005 shows the flat one.
    return thickness < epislon || forceFlat;
}

void CardMeshDisplayController::SetFlat() {
    const bool flat = IsFlat();
    meshCardDisplay->SetVisibility(!flat);
    flatCardDisplay->SetVisibility(flat);
    // Both displays move the same two anchors, so the flat one, called last, has the final say
    // wherever it has a scale root and sockets.
    meshCardDisplay->SetThickness(thickness);
    flatCardDisplay->SetThickness(thickness);
}

void CardMeshDisplayController::SetFlat(bool state) {
    forceFlat = state;
    SetFlat();
}

int CardMeshDisplayController::SetRenderQueue(int queue) {
    meshCardDisplay->SetRenderQueue(queue);
    flatCardDisplay->SetRenderQueue(queue);
    SetFlat();
    return queue;
}

void CardMeshDisplayController::Reset() {
    ResetTaskCompletionSources();
    // Before the first InitAsync there is no remembered thickness, and the current one stays.
    if (defaultThicknes) {
        thickness = *defaultThicknes;
    }
    for (const Ref<CollectibleRenderTextureController>& controller :
         {front_rtCtrl.GetRef(), back_rtCtrl.GetRef()}) {
        if (!controller) {
            continue;
        }
        // Handlers are removed before Cleanup, which itself raises OnTextureDestroyed if a picture
        // is still held.
        controller->OnTextureUpdated.RemoveAll(this);
        controller->OnTextureDestroyed.RemoveAll(this);
        controller->Cleanup();
    }
}

} // namespace Vexlin::Collectibles
