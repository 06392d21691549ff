#pragma once

#include "features/redemption/business/RedemptionStepData.h"
#include "ui/sequences/SequenceActionPropertyFieldEvaluator.h"

namespace Vexlin {
class SceneLayer;
} // namespace Vexlin

namespace Vexlin::Redemption {

/// One step of a celebration, made from an authored template for one record: its fields show the record,
/// its own 3D layers join the celebration's layered scene while it lives, and then its child step plays.
class RedemptionSequenceStep : public SequenceActionPropertyFieldEvaluator {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceActionPropertyFieldEvaluator::Init;
    using SequenceActionPropertyFieldEvaluator::SequenceActionPropertyFieldEvaluator;

    /// Attaches the step's layers to `scene` (when there is one), then shows the record.
    Task<TaskOutcome> Init(Fields::PropertyFieldModelPtr data, Ref<LayeredScene> scene, int index);
    /// Shows the record; the objects that a guide's hold on the flow hides stay hidden meanwhile.
    virtual Task<TaskOutcome> Init(Fields::PropertyFieldModelPtr data, int index);

    /// Detaches the layers again.
    void Cleanup() override;
    /// The step and its layers; a prepared step stays hidden until its turn.
    void SetVisibility(bool visible);

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

protected:
    const Ref<LayeredScene>& GetLayeredScene() const { return layeredScene; }

private:
    bool UsesLayers() const;

    AUTHORED_LIST(SceneLayer, layers);
    AUTHORED_LIST(SceneObject, hideIfSequenceLocked);

    Ref<LayeredScene> layeredScene;
    int index = 0;
};

/// A coin, gem, set-token or experience step.
class CurrencyRedemptionSequence : public RedemptionSequenceStep {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionSequenceStep::RedemptionSequenceStep;
};

/// An opened pack, or the loose cards of a claim.
class ContainerRedemptionSequence : public RedemptionSequenceStep {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionSequenceStep::RedemptionSequenceStep;
};

/// An unlocked avatar.
class AvatarRedemptionSequence : public RedemptionSequenceStep {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionSequenceStep::RedemptionSequenceStep;
};

/// The titles unlocked for both slots.
class UserTitleGroupRedemptionSequence : public RedemptionSequenceStep {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionSequenceStep::RedemptionSequenceStep;
};

/// An earned trophy.
class TrophyRedemptionSequence : public RedemptionSequenceStep {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionSequenceStep::RedemptionSequenceStep;
};

/// The set progress of the claim's cards.
class SummaryRedemptionSequence : public RedemptionSequenceStep {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionSequenceStep::RedemptionSequenceStep;

    /// For an authored control or animation event that moves the summary on.
    Q_INVOKABLE void CallIterate();

protected:
    /// Its entries lead to their sets, so a tap elsewhere does not move it on meanwhile.
    Task<bool> ExecuteInternal() override;
};

/// The cards an upgrade produced.
class UpgradeRedemptionSequence : public RedemptionSequenceStep {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionSequenceStep::RedemptionSequenceStep;
};

class SequenceActionRedemptionTemplateChain;

/// The outer, themed flow: its fields hand each kind's records to that kind's template, and its chain
/// plays the kinds in the authored order.
class FlowRedemptionSequence : public RedemptionSequenceStep {
    Q_OBJECT
    QML_ELEMENT

public:
    using RedemptionSequenceStep::Init;
    using RedemptionSequenceStep::RedemptionSequenceStep;

    /// Starts showing the record, and meanwhile has the chain prepare its first kind.
    Task<TaskOutcome> Init(Fields::PropertyFieldModelPtr data, int index) override;

private:
    AUTHORED_REQUIRED(SequenceActionRedemptionTemplateChain, templateChain);
};

} // namespace Vexlin::Redemption
