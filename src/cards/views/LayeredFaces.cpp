/*
 * Supports card views that draw each upgrade layer as a face of its own, from the fetched data to
 * the release of the faces. A view has the fetch judged first, then walks the layers in depth
 * order, gives each face a copied record, and folds the results of the faces' effects into one
 * outcome. No state is kept here: the view owns the face list and passes it in. Where a token is
 * given, cancellation outranks success and failure alike.
 */
#include "cards/views/LayeredFaces.h"

#include "cards/effects/creation/VfxController.h"
#include "cards/effects/embedded/EmbeddedVfx.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles::LayeredFaces {

QList<CollectibleLayerModel> ByDepth(const QList<CollectibleLayerModel>& layers) {
    // An insertion sort keeps layers of one depth in their given order.
    QList<CollectibleLayerModel> ordered;
    for (const CollectibleLayerModel& layer : layers) {
        auto place = ordered.end();
        // The strict comparison stops a layer behind its equals: depths 3, 1, 3 give 1, 3, 3, with
        // the first 3 still ahead of the second.
        while (place != ordered.begin() && std::prev(place)->Depth > layer.Depth) {
            --place;
        }
        ordered.insert(place, layer);
    }
    return ordered;
}

std::optional<TaskOutcome> JudgeUpgradeData(const TaskOutcome& fetched, const CancellationToken& token,
                                            const CollectibleModelPtr& model) {
    if (token.IsCancelled()) {
        return TaskOutcome::Cancelled();
    }
    if (!fetched.success) {
        return TaskOutcome::Failure(fetched.error.isEmpty() ? QStringLiteral("Unknown error")
                                                            : fetched.error);
    }
    // A null model counts as having no layers and ends in success. Returning none therefore also
    // promises a non-null model, which the caller goes on to dereference.
    const auto definitions = model ? model->UpgradeLayerDefinitions() : std::nullopt;
    if (!definitions || definitions->IsEmpty()) {
        return TaskOutcome::Success();
    }
    return std::nullopt;
}

Ref<DisplayableItems::SubView> CopyRecord(const DisplayableItems::SubView& from, QObject* owner) {
    auto* record = new DisplayableItems::SubView(owner);
    record->subViewId = from.subViewId;
    record->attachType = from.attachType;
    record->attach = from.attach.GetRef();
    record->attachIndex = from.attachIndex;
    record->viewFacing = from.viewFacing.GetRef();
    record->invertFacing = from.invertFacing;
    record->viewRoot = from.viewRoot.GetRef();
    record->collider = from.collider.GetRef();
    record->loadingRoot = from.loadingRoot.GetRef();
    record->IsVisible = from.IsVisible;
    record->RenderQueue = from.RenderQueue;
    return record;
}

Templates::PhaseOutcome Combine(const QList<Templates::PhaseOutcome>& results,
                                const CancellationToken& token) {
    if (token.IsCancelled()) {
        return Templates::PhaseOutcome::Cancelled();
    }
    // An empty list passes as success.
    if (std::ranges::all_of(results, &Templates::PhaseOutcome::success)) {
        return {true, {}};
    }
    QStringList errors;
    for (const Templates::PhaseOutcome& result : results) {
        const bool worded =
            std::ranges::any_of(result.errors, [](const QString& text) { return !text.isEmpty(); });
        // A failure without any text adds nothing, so {"a", "b"} and {""} become the single entry
        // "a, b".
        if (!result.success && worded) {
            errors.append(result.errors.join(", "));
        }
    }
    return {false, errors.isEmpty() ? QStringList{"Unknown error"} : errors};
}

Task<Templates::PhaseOutcome> StartEmbeddedVfx(QString viewName, QString id, VfxController* controller,
                                               Ref<VfxViewData> viewData, Ref<EmbeddedVfx> effect,
                                               ICollectibleVfxHandler* handler, CancellationToken token) {
    // The name is read before the wait, so the failure text doesn't depend on the effect
    // afterwards.
    const QString effectName = effect ? effect->objectName() : QString();
    const TaskOutcome outcome =
        co_await controller->AddEmbedded(VfxTemplateType::Object, viewData, effect, handler);
    if (token.IsCancelled()) {
        co_return Templates::PhaseOutcome::Cancelled();
    }
    if (outcome.success) {
        co_return Templates::PhaseOutcome{true, {}};
    }
    const QString text =
        viewName + " '" + id + "' failed to init '" + effectName + "' embedded VFX because of an error: '" +
        (outcome.error.isEmpty() ? QStringLiteral("unknown VFX error") : outcome.error) + "'";
    EngineLog::Error(text);
    co_return Templates::PhaseOutcome{false, {text}};
}

void Release(QList<LayerFace>& faces, const DisplayableItems::DisplayableItemView& view) {
    for (const LayerFace& entry : faces) {
        // A face still found under its record's id is left to the view's own clean-up, so this
        // must run before that clean-up.
        const bool held = entry.record && view.GetSubView(entry.record->subViewId).Get() == entry.face.Get();
        if (entry.face && !held) {
            entry.face->Cleanup();
        }
        if (entry.record) {
            // Deferred deletion leaves the record readable for the rest of the current call.
            entry.record->deleteLater();
        }
    }
    faces.clear();
}

} // namespace Vexlin::Collectibles::LayeredFaces
