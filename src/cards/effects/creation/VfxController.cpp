/*
 * Fills the effect views of a card with effects and starts them. Initialize works from the card's
 * own effect model and AddEmbedded from an embedded one; both create through CreateAt, record the
 * effect in vfxList and run Start for it. Cleanup cancels the current starts and returns all
 * recorded effects to CollectibleVfxFactory. The interaction methods work on the same list.
 */
#include "cards/effects/creation/VfxController.h"

#include "cards/effects/creation/CollectibleVfxFactory.h"
#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/effects/vfx/VfxView.h"
#include "core/events/TaskUtility.h"
#include "core/logging/VELog.h"
#include "engine/text/Format.h"

namespace Vexlin::Collectibles {

Task<TaskOutcome> VfxController::Initialize(VfxTemplateType type, Ref<VfxViewData> viewData,
                                            CollectibleModelPtr model, ICollectibleVfxHandler* handler) {
    // Effects of the previous card go back before new ones are made; AddEmbedded leaves this out
    // because it adds to those already shown.
    Cleanup();
    cancellationTokenSource.emplace();
    const CancellationToken token = cancellationTokenSource->Token();
    QList<Task<TaskOutcome>> starts;
    const std::shared_ptr<const CollectibleVfxModel> effects = model ? model->Vfx() : nullptr;
    for (const Ref<VfxViewDetails>& detail : viewData ? viewData->Details() : QList<Ref<VfxViewDetails>>{}) {
        const VfxChannelModel* channel =
            effects && detail ? effects->TryGetChannel(detail->channel) : nullptr;
        if (!channel) {
            continue;
        }
        for (const Ref<VfxView>& view : detail->views) {
            if (!view) {
                continue;
            }
            // Each view gets its own effect for each entry of the channel: two views and three
            // entries make six effects.
            for (const VfxDataModelPtr& data : channel->VfxData()) {
                if (const Ref<CollectibleVfx> vfx = CreateAt(type, view, *data)) {
                    // Recorded before its start has finished, so that Cleanup can hand back an
                    // effect that is still loading. One that could not be made is logged by
                    // CreateAt and skipped, without failing the outcome.
                    vfxList.append(vfx);
                    starts.append(Start(view, vfx, model, data, handler, token));
                }
            }
        }
    }
    co_return co_await TaskUtility::WhenAll(starts, token);
}

Task<TaskOutcome> VfxController::AddEmbedded(VfxTemplateType type, Ref<VfxViewData> viewData,
                                             Ref<EmbeddedVfx> embeddedVfx, ICollectibleVfxHandler* handler) {
    // The earlier source is left running: a later clean-up cancels only the newest starts.
    cancellationTokenSource.emplace();
    const CancellationToken token = cancellationTokenSource->Token();
    QList<Task<TaskOutcome>> starts;
    for (const Ref<VfxViewDetails>& detail : viewData ? viewData->Details() : QList<Ref<VfxViewDetails>>{}) {
        if (!detail || !embeddedVfx) {
            continue;
        }
        for (const Ref<VfxView>& view : detail->views) {
            if (!view) {
                continue;
            }
            // The view's pairing key takes part in this look-up, so views of one channel can
            // receive different data. In Initialize the channel alone decides.
            const auto [found, data] =
                embeddedVfx->GetEmbeddedVfxDataModels(detail->channel, view->PairingKey());
            if (!found || !data) {
                continue;
            }
            for (const VfxDataModelPtr& model : data->vfxModels) {
                if (const Ref<CollectibleVfx> vfx = CreateAt(type, view, *model)) {
                    vfxList.append(vfx);
                    // Here `model` is the effect's data, and the card model comes from the
                    // embedded entry.
                    starts.append(Start(view, vfx, data->model, model, handler, token));
                }
            }
        }
    }
    co_return co_await TaskUtility::WhenAll(starts, token);
}

Ref<CollectibleVfx> VfxController::CreateAt(VfxTemplateType type, const Ref<VfxView>& view,
                                            const VfxDataModel& data) {
    const Ref<CollectibleVfxFactory> factory = CollectibleVfxFactory::Instance();
    // The data names the template and the view picks the variant, so one template can look
    // different in each kind of view. The effect is created under the view's object.
    const Ref<CollectibleVfx> vfx =
        factory ? factory->Create<CollectibleVfx>(type, data.Template(), view->PairingKey(), view->Object())
                : nullptr;
    if (!vfx) {
        VELog::LogError(
            Format("{0} failed to create VFX View object! type='{1}' vfxId='{2}' pairingKey='{3}' "
                   "parent='{4}'",
                   "VfxController", type, data.Template(), view->PairingKey(), view->Object()->Name()));
    }
    return vfx;
}

// The parameters are taken by value because the coroutine can outlive the loop variables it was
// called with.
Task<TaskOutcome> VfxController::Start(Ref<VfxView> view, Ref<CollectibleVfx> vfx, CollectibleModelPtr model,
                                       VfxDataModelPtr data, ICollectibleVfxHandler* handler,
                                       CancellationToken token) {
    const TaskOutcome placed = co_await view->Initialize(vfx, token);
    // Cleanup may have returned the effect to the factory during the wait, and another view may
    // hold it by now, so it must not be initialised for this one.
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    if (!placed.success) {
        co_return placed;
    }
    const TaskOutcome started = co_await vfx->Initialize(view, model, data, handler, token);
    // Cancellation outranks the effect's own outcome, so a start that finished too late does not
    // count as a success.
    co_return token.IsCancelled() ? TaskOutcome::Cancelled() : started;
}

void VfxController::Cleanup() {
    if (cancellationTokenSource) {
        // Cancelled before any effect goes back, so that a suspended Start stops at its next
        // check.
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
    // The list is emptied first, so a call that comes back into this controller during the loop
    // finds no effects that are being returned.
    const QList<Ref<CollectibleVfx>> handedBack = std::exchange(vfxList, {});
    const Ref<CollectibleVfxFactory> factory = CollectibleVfxFactory::Instance();
    for (const Ref<CollectibleVfx>& vfx : handedBack) {
        if (factory) {
            factory->Destroy(vfx);
        } else if (vfx) {
            vfx->Cleanup();
        }
    }
}

bool VfxController::HasInteractionLayer(DisplayableItems::InteractionLayer layer,
                                        std::optional<int> channel) const {
    for (const Ref<CollectibleVfx>& vfx : vfxList) {
        // Without a channel all effects are asked; with channel 2, only those whose own channel is
        // 2.
        if (!vfx || (channel && vfx->Channel() != channel)) {
            continue;
        }
        if (vfx->HasInteractionLayer(layer)) {
            return true;
        }
    }
    return false;
}

// Applies to the effects of all channels, embedded ones included, since both ways of adding share
// the list.
void VfxController::EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable) {
    for (const Ref<CollectibleVfx>& vfx : vfxList) {
        if (vfx) {
            vfx->EnableInteraction(layer, enable);
        }
    }
}

} // namespace Vexlin::Collectibles
