#pragma once

#include "engine/animation/Ease.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/redemption/business/RedemptionSequenceData.h"
#include "ui/fields/PropertyField.h"
#include "ui/sequences/SequenceAction.h"

namespace Vexlin {
class Behaviour;
class ScrollRect;
class SequenceActionRectSize;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {

/// One unlocked title of the list, with its show animation.
class UserTitleRedemptionSlotSequence : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    void Init(const QString& titleText);
    /// The height one title takes in the list.
    float Height() const;

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    AUTHORED_REQUIRED(TextItem, text);
    AUTHORED_REQUIRED(SequenceAction, showAction);
};

/// The titles a claim unlocked: the area grows to show up to `maxVisibleSlots` of them, they come in one
/// after another, and past that the list scrolls so that the newest stays in view. A tap puts every title in
/// place, at the bottom of a list the user can then scroll.
class UserTitleRedemptionListSequence : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

    /// Adds one slot per title; titleSlots of an earlier call stay until `Cleanup`.
    bool Init(const UserTitleList& titles);

    bool Iterate() override;
    void Cleanup() override;

    int SlotCount() const { return int(titleSlots.size()); }

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    float SlotHeight() const;
    /// Moves the content to `endY` over `scrollTime`; false when cancelled on the way.
    Task<bool> ScrollTo(float endY);
    void CompleteScroll();
    void EnableTouch(bool enable);

    AUTHORED_REF(SequenceActionRectSize, resizer);
    AUTHORED(int, maxVisibleSlots, 5);
    AUTHORED_REF(ScrollRect, scrollView);
    AUTHORED(float, scrollTime, 0.5F);
    AUTHORED(Vexlin::Ease::Type, scrollEase, Ease::Type::QuadraticOut);
    AUTHORED_TEMPLATE(slotSequenceTemplate);
    /// Where the titleSlots go: the list's content.
    AUTHORED_REF(SceneObject, slotParent);

    QList<Ref<UserTitleRedemptionSlotSequence>> titleSlots;
};

/// Hands a title step's titles to its list.
class UserTitleRedemptionListPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    AUTHORED_REQUIRED(UserTitleRedemptionListSequence, list);
};

} // namespace Vexlin::Redemption
