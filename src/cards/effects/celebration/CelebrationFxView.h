#pragma once

#include "cards/effects/celebration/CelebrationFx.h"

namespace Vexlin::Collectibles {

/// The place of a card view's template where its celebrations appear, with the parts of the view that their
/// timelines drive.
class CelebrationFxView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    QString PairingKeyOverride() const { return pairingKeyOverride; }
    const QList<Ref<CelebrationFxTrackKeyPair>>& TrackPairs() const { return trackPairs; }
    /// Set by the card view from its creation options: only the "default" reveal, and no parallel one.
    bool UseDefaultCelebration = false;

private:
    AUTHORED(QString, pairingKeyOverride);
    AUTHORED_LIST(CelebrationFxTrackKeyPair, trackPairs);
};

/// The celebrations of one card view: the reveal the card names, or "default", and its parallel's own when
/// the parallel asks for one. Showing plays the reveal, then starts the parallel's without waiting for it.
class CelebrationFxController : public LifetimeOwner {
public:
    CelebrationFxController() = default;
    CelebrationFxController(const CelebrationFxController&) = delete;
    CelebrationFxController& operator=(const CelebrationFxController&) = delete;
    ~CelebrationFxController() { Cleanup(); }

    Task<TaskOutcome> Initialize(CollectibleModelPtr model, Ref<CelebrationFxView> view,
                                 Ref<VfxViewData> vfxViewData, Ref<LayeredScene> scene);
    Task<bool> Play(bool show);
    void Stop();
    void Cleanup();
    Task<TaskOutcome> AwaitLoading();
    void RemoveFx();

    Ref<CelebrationFx> RevealFx() const { return revealFx; }
    Ref<CelebrationFx> ParallelFx() const { return parallelFx; }

private:
    bool IsCancelled() const { return !cancellationTokenSource || cancellationTokenSource->IsCancelled(); }

    Ref<CelebrationFx> revealFx;
    Ref<CelebrationFx> parallelFx;
    std::optional<CancellationSource> cancellationTokenSource;
    QList<Task<TaskOutcome>> loadingTasks;
};

} // namespace Vexlin::Collectibles
