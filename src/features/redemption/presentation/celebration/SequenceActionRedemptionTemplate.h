#pragma once

#include "features/redemption/business/RedemptionStepData.h"
#include "ui/fields/PropertyField.h"
#include "ui/sequences/SequenceAction.h"

#include <optional>

namespace Vexlin {
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Redemption {

class RedemptionSequenceStep;

/// A kind's template as the flow's chain sees it.
class SequenceActionRedemptionTemplateLoader : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    virtual bool HasData() const { return false; }
    virtual void Preload() {}

    /// Raised just before the kind plays its last step, so that the next kind can get ready.
    Event<> OnLastExecute;
};

/// Plays one kind: one step per record, each made from its authored template just before it is needed,
/// the following one prepared and initialising while the current one plays, and each destroyed after it
/// has played.
class SequenceActionRedemptionTemplate : public SequenceActionRedemptionTemplateLoader {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceActionRedemptionTemplateLoader::SequenceActionRedemptionTemplateLoader;

    /// Takes the caller's list itself: records that load empty are dropped from it.
    void Init(std::shared_ptr<RedemptionStepDataList> steps, Ref<LayeredScene> scene);
    bool HasData() const override { return stepData && !stepData->isEmpty(); }
    /// Starts loading the records and making the first step, once.
    void Preload() override;

    bool Iterate() override;
    void Cleanup() override;

    /// The factory's kind for this template's steps.
    virtual RedemptionCelebrationType Type() const { return RedemptionCelebrationType::Theme; }

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    Task<> PreloadFirstAsync(CancellationToken token);
    Task<> ProcessDataAsync(CancellationToken token);
    /// Makes the step after the active one and starts initialising it, hidden. False when there is none.
    Task<bool> PreloadNext(CancellationToken token);
    void CompleteActiveStep();
    void RemoveActiveStep();
    void RemoveNextStep();
    void SetLoading(bool shown);

    AUTHORED_REF(SceneObject, attach);
    AUTHORED_REF(LoadingScreenController, loadingScreen);

    std::shared_ptr<RedemptionStepDataList> stepData = std::make_shared<RedemptionStepDataList>();
    Ref<LayeredScene> layeredScene;
    std::optional<Task<>> firstLoad;
    int activeIndex = -1;
    Ref<RedemptionSequenceStep> activeStep;
    bool activeStepLoaded = false;
    Ref<RedemptionSequenceStep> nextStep;
    std::optional<Task<TaskOutcome>> nextStepLoad;
};

class SequenceActionCurrencyTemplate : public SequenceActionRedemptionTemplate {
    Q_OBJECT
    QML_ELEMENT
public:
    using SequenceActionRedemptionTemplate::SequenceActionRedemptionTemplate;
    RedemptionCelebrationType Type() const override { return RedemptionCelebrationType::Currency; }
};

class SequenceActionContainerTemplate : public SequenceActionRedemptionTemplate {
    Q_OBJECT
    QML_ELEMENT
public:
    using SequenceActionRedemptionTemplate::SequenceActionRedemptionTemplate;
    RedemptionCelebrationType Type() const override { return RedemptionCelebrationType::Container; }
};

class SequenceActionAvatarTemplate : public SequenceActionRedemptionTemplate {
    Q_OBJECT
    QML_ELEMENT
public:
    using SequenceActionRedemptionTemplate::SequenceActionRedemptionTemplate;
    RedemptionCelebrationType Type() const override { return RedemptionCelebrationType::Avatar; }
};

class SequenceActionUserTitleGroupTemplate : public SequenceActionRedemptionTemplate {
    Q_OBJECT
    QML_ELEMENT
public:
    using SequenceActionRedemptionTemplate::SequenceActionRedemptionTemplate;
    RedemptionCelebrationType Type() const override { return RedemptionCelebrationType::UserTitle; }
};

class SequenceActionTrophyTemplate : public SequenceActionRedemptionTemplate {
    Q_OBJECT
    QML_ELEMENT
public:
    using SequenceActionRedemptionTemplate::SequenceActionRedemptionTemplate;
    RedemptionCelebrationType Type() const override { return RedemptionCelebrationType::Trophy; }
};

class SequenceActionSummaryTemplate : public SequenceActionRedemptionTemplate {
    Q_OBJECT
    QML_ELEMENT
public:
    using SequenceActionRedemptionTemplate::SequenceActionRedemptionTemplate;
    RedemptionCelebrationType Type() const override { return RedemptionCelebrationType::Summary; }
};

class SequenceActionProgressTemplate : public SequenceActionCurrencyTemplate {
    Q_OBJECT
    QML_ELEMENT
public:
    using SequenceActionCurrencyTemplate::SequenceActionCurrencyTemplate;
    RedemptionCelebrationType Type() const override { return RedemptionCelebrationType::Progress; }
};

class SequenceActionUpgradeTemplate : public SequenceActionRedemptionTemplate {
    Q_OBJECT
    QML_ELEMENT
public:
    using SequenceActionRedemptionTemplate::SequenceActionRedemptionTemplate;
    RedemptionCelebrationType Type() const override { return RedemptionCelebrationType::Upgrade; }
};

/// Plays the kinds' templates in their authored order, leaving out those without records, and has each kind
/// get ready while the last step of the one before plays.
class SequenceActionRedemptionTemplateChain : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    /// Fixes the kinds that have records now and starts preparing the first; later calls do nothing.
    void Preload();
    void PreloadNext();

    bool Iterate() override;
    void Cleanup() override;

signals:
    /// Each kind after the first, as it starts.
    void kindStarted();

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    Ref<SequenceActionRedemptionTemplateLoader> ActiveAction() const;

    AUTHORED_LIST(SequenceActionRedemptionTemplateLoader, actions);

    std::optional<QList<Ref<SequenceActionRedemptionTemplateLoader>>> templateGenerators;
    int activeIndex = -1;
};

/// Hands one kind's records from the flow's record to that kind's template:
/// `RedemptionTemplateGeneratorPropertyField { key: "Currency"; action: currency }`.
class RedemptionTemplateGeneratorPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

protected:
    void OnDestroy() override { Cleanup(); }

private:
    AUTHORED_REF(SequenceActionRedemptionTemplate, action);
};

} // namespace Vexlin::Redemption
