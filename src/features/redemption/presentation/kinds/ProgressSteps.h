#pragma once

#include "features/redemption/presentation/celebration/RedemptionSequenceStep.h"
#include "features/redemption/presentation/celebration/RedemptionStepGeneratorPropertyField.h"
#include "features/sets/business/VariantProgressModel.h"

namespace Vexlin {
class Button;
class SequenceActionTextSetter;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {

class UpgradeRedemptionSequenceController;

/// One variant of the set-progress summary: its names and its owned counts before and after the claim.
class ProgressModelRedemptionStep : public RedemptionSequenceStep {
    Q_OBJECT
    QML_ELEMENT
public:
    using RedemptionSequenceStep::RedemptionSequenceStep;
};

/// Leads from a summary entry to its set: ends the celebration first, then opens the set on the entry's
/// wave and variant.
class SetProgressNavigateButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(std::shared_ptr<Sets::VariantProgressModel> data) { variantProgress = std::move(data); }
    const std::shared_ptr<Sets::VariantProgressModel>& VariantProgress() const { return variantProgress; }
    void OnClick();

    /// Ends the celebration that plays and opens the variant's set, with its analytics.
    static void OpenSetOf(const Sets::VariantProgressModel& variant);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, button);

    std::shared_ptr<Sets::VariantProgressModel> variantProgress;
};

/// Hands the whole progress entry to a navigate button.
class SetProgressNavigateButtonPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REQUIRED(SetProgressNavigateButton, button);
};

/// One upgraded card: it has the reveal controller show its card next, and its counter shows how many
/// cards are still to come. A step without either still plays its own child.
class UpgradeCollectibleModelRedemptionStep : public RedemptionSequenceStep {
    Q_OBJECT
    QML_ELEMENT

public:
    using RedemptionSequenceStep::RedemptionSequenceStep;

protected:
    Task<bool> ExecuteInternal() override;

private:
    AUTHORED_REF(UpgradeRedemptionSequenceController, slotSequenceController);
    AUTHORED_REF(SequenceActionTextSetter, collectibleCounterSetter);
};

/// Makes one upgrade step per upgraded card and shows how many there are.
class UpgradeCollectibleModelRedemptionStepGeneratorPropertyField
    : public RedemptionStepGeneratorPropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using RedemptionStepGeneratorPropertyField::RedemptionStepGeneratorPropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(TextItem, countText);
};

} // namespace Vexlin::Redemption
