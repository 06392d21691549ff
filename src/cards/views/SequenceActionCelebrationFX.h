#pragma once

#include "ui/sequences/SequenceAction.h"

namespace Vexlin::Collectibles {

class CollectibleController;

/// Plays a card's celebration effect as one step of a presentation. A tap while the effect plays stops it;
/// only a tap after it has finished releases the step's wait for a tap.
class SequenceActionCelebrationFX : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    void Init(const Ref<CollectibleController>& collectible) { cc = collectible; }
    /// Ends the effect that plays, without waiting for it.
    void StopFX();

    bool Iterate() override;
    void Cleanup() override;

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override { StopFX(); }

private:
    /// False hides the celebration effect instead of showing it.
    AUTHORED(bool, show, true);

    Ref<CollectibleController> cc;
    /// Set once the effect has played to its end, and never cleared.
    bool fxComplete = false;
};

} // namespace Vexlin::Collectibles
