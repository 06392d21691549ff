#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "core/events/TaskOutcome.h"
#include "engine/objects/Component.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/directors/DirectorSet.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"
#include "ui/layout/layered/LayeredScene.h"
#include "ui/layout/layered/SceneLayer.h"
#include "ui/sequences/SequenceAction.h"

namespace Vexlin::Collectibles {

class CollectibleVfxGeneratorTrack;
class VfxViewData;

/// Binds the timeline tracks of one name to a part of the card view that shows the celebration.
class CelebrationFxTrackKeyPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_REF(QObject, trackObject);
};

/// A celebration around a revealed card: its show and hide sequences, its timelines, the card values it
/// shows, the scene layers it lends the celebration scene and the tracks that put card effects into it.
class CelebrationFx : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Task<TaskOutcome> Initialize(CollectibleModelPtr model, Ref<VfxViewData> vfxViewData,
                                 Ref<LayeredScene> scene);
    void SetTracks(const QList<Ref<CelebrationFxTrackKeyPair>>& pairs);
    /// Runs the show or the hide sequence to its end; false when it has none or the effect was cleaned up.
    Task<bool> Play(bool show);
    void Stop();
    void Cleanup();
    Task<TaskOutcome> GenerateCollectibleVfxAsync(CollectibleModelPtr model, Ref<VfxViewData> vfxViewData);

    bool IsShowing() const { return isShowing; }
    bool IsComplete() const { return isComplete; }
    bool IsCancelled() const { return !cancellationTokenSource || cancellationTokenSource->IsCancelled(); }

private:
    bool UsesLayers() const { return layeredScene && !layers.isEmpty(); }
    Ref<SequenceAction> CurrentAction() const { return isShowing ? showAction : hideAction; }

    AUTHORED_LIST(DirectorSet, directorSets);
    AUTHORED_LIST(CollectibleVfxGeneratorTrack, collectibleVfxTracks);
    AUTHORED_REF(SequenceAction, showAction);
    AUTHORED_REF(SequenceAction, hideAction);
    AUTHORED_REF(Fields::PropertyFieldEvaluatorGroup, collectiblePropertyGroup);
    AUTHORED_LIST(SceneLayer, layers);

    Ref<LayeredScene> layeredScene;
    bool isComplete = false;
    bool isShowing = true;
    std::optional<TaskCompletionSource<TaskOutcome>> loadingSource;
    std::optional<CancellationSource> cancellationTokenSource;
};

} // namespace Vexlin::Collectibles
