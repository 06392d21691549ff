#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/items/DisplayableItemView.h"
#include "cards/views/CollectibleLayerSubView.h"
#include "engine/tasks/Cancellation.h"
#include "ui/templates/TemplateTypes.h"

namespace Vexlin::Collectibles {

class ICollectibleVfxHandler;

/// What layered cards share: the faces of their upgrade layers, each with its record, and how their loads
/// are judged.
namespace LayeredFaces {

inline constexpr auto SUBTEMPLATE_KEY = "CollectibleLayer";
inline constexpr auto ENTITY_TEMPLATE_NAME = "entity";

/// One layer face and the record it was built from.
struct LayerFace {
    Ref<DisplayableItems::SubView> record;
    Ref<CollectibleLayerSubView> face;
    int key = 0;
};

/// The card's layers, lowest depth first; layers of one depth keep their order.
QList<CollectibleLayerModel> ByDepth(const QList<CollectibleLayerModel>& layers);

/// What the upgrade data that a layered card waited for says: the outcome to end with (cancelled, failed, or
/// done because the card has no layers to draw), or none when its layers are to be made.
std::optional<TaskOutcome> JudgeUpgradeData(const TaskOutcome& fetched, const CancellationToken& token,
                                            const CollectibleModelPtr& model);

/// A new record with the settings of `from`, owned by `owner`.
Ref<DisplayableItems::SubView> CopyRecord(const DisplayableItems::SubView& from, QObject* owner);

/// Success when every load succeeded; otherwise each failure's texts joined with ", ", or "Unknown error".
Templates::PhaseOutcome Combine(const QList<Templates::PhaseOutcome>& results,
                                const CancellationToken& token);

/// Starts one embedded effect of a layer face on the face's own effect controller, and words a failure as
/// the card view `viewName` reports it for the record `id`.
Task<Templates::PhaseOutcome> StartEmbeddedVfx(QString viewName, QString id, VfxController* controller,
                                               Ref<VfxViewData> viewData, Ref<EmbeddedVfx> effect,
                                               ICollectibleVfxHandler* handler, CancellationToken token);

/// Cleans up the layer faces that the view no longer holds, skipping those that are gone (the view's own
/// clean-up hands back the others, once each), and lets go of the records made for them.
void Release(QList<LayerFace>& faces, const DisplayableItems::DisplayableItemView& view);

} // namespace LayeredFaces
} // namespace Vexlin::Collectibles
