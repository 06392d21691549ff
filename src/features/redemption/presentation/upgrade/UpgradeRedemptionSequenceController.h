#pragma once

#include "engine/objects/ObjectTemplate.h"
#include "features/redemption/business/RedemptionSequenceData.h"
#include "ui/fields/PropertyField.h"
#include "ui/sequences/SequenceAction.h"

#include <map>

namespace Vexlin {
class LoadingScreenController;
class ScrollRect;
class VerticalLayoutGroup;
} // namespace Vexlin

namespace Vexlin::Redemption {

class CollectibleRedemptionSlotSequence;

/// The large 3D reveals of the upgraded cards: it prepares three ahead, and each execution shows or hides
/// the card that `SetIndex` chose, as its triggers ask. A slot is removed as soon as its card has left.
class UpgradeRedemptionSequenceController : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int PRE_LOAD_SLOT_COUNT = 3;

    using SequenceAction::SequenceAction;

    /// Prepares the first slots and waits for the first card's view.
    Task<bool> Init(std::shared_ptr<UpgradeRedemptionSequenceData> data);
    /// Makes the card at `index` the next to show; gives the number of cards from it to the end.
    int SetIndex(int index);
    void SetToShow() { show = true; }
    void SetToHide() { show = false; }
    bool IsShowing() const { return show; }
    /// The prepared slot of the card, prepared now if need be; none past the cards.
    Ref<CollectibleRedemptionSlotSequence> LoadSequence(int index);
    void OnCollectibleShown(int index);

    Ref<CollectibleRedemptionSlotSequence> CurrentSequence() const { return currentSequence; }
    Ref<CollectibleRedemptionSlotSequence> NextSequence() const { return nextSequence; }
    QList<int> PreparedIndexes() const;

    bool Iterate() override;
    void Cleanup() override;

protected:
    /// Gives the prepared cards back to their factory.
    void OnDestroy() override;
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    void RemoveSequence(const Ref<CollectibleRedemptionSlotSequence>& slot);
    int CardCount() const { return upgradeData ? int(upgradeData->Upgradables.size()) : 0; }

    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_TEMPLATE(slotSequenceTemplate);

    std::shared_ptr<UpgradeRedemptionSequenceData> upgradeData;
    std::map<int, Ref<CollectibleRedemptionSlotSequence>> slotSequences;
    Ref<CollectibleRedemptionSlotSequence> currentSequence;
    Ref<CollectibleRedemptionSlotSequence> nextSequence;
    bool show = true;
};

/// Runs the controller in show or in hide mode where the authored flow places it.
class UpgradeRedemptionSequenceControllerTrigger : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    bool Iterate() override;
    /// For authored events.
    Q_INVOKABLE void setControllerState();

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    void SetControllerState();

    AUTHORED_REQUIRED(UpgradeRedemptionSequenceController, controller);
    AUTHORED(bool, show, true);
};

/// Gives the controller the upgrade step's whole record.
class UpgradeRedemptionSequenceControllerPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    Task<TaskOutcome> InitController(std::shared_ptr<UpgradeRedemptionSequenceData> data);

    AUTHORED_REQUIRED(UpgradeRedemptionSequenceController, controller);
};

/// The list of every upgraded card: a row per card with dividers between, as high as its content up to
/// `maxHeight`, past which it scrolls.
class UpgradeRedemptionSummary : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Adds a row per card; rows of an earlier call stay.
    Task<TaskOutcome> Init(QList<Collectibles::CollectibleModelPtr> upgradables);

    int RowCount() const { return int(items.size()); }
    int DividerCount() const { return int(dividers.size()); }
    /// The height the content asks for; the list shows at most `maxHeight` of it.
    float ContentHeight() const;
    bool Scrolls() const { return ContentHeight() > maxHeight; }

protected:
    void OnDestroy() override;

private:
    Ref<SceneObject> Parent() const;
    static float MinHeightOf(const Ref<SceneObject>& copy);

    /// A row that shows a card through its evaluator group.
    AUTHORED_TEMPLATE(itemTemplate);
    /// Placed between two rows; optional.
    AUTHORED_TEMPLATE(divider);
    AUTHORED_REQUIRED(ScrollRect, scrollView);
    /// The list's column, where the rows go.
    AUTHORED_REQUIRED(VerticalLayoutGroup, verticalLayoutGroup);
    AUTHORED_REQUIRED(SceneObject, resizeRoot);
    AUTHORED(float, resizeOffset, 0);
    AUTHORED(float, maxHeight, 1000);
    AUTHORED_LIST(SceneObject, hideOnScrollable);
    AUTHORED_LIST(SceneObject, showOnScrollable);

    QList<Ref<SceneObject>> items;
    QList<Ref<SceneObject>> dividers;
    QList<Task<TaskOutcome>> evaluations;
};

/// Gives the summary the record's upgraded cards.
class UpgradeRedemptionSummaryPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(UpgradeRedemptionSummary, summary);
};

} // namespace Vexlin::Redemption
