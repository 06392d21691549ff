#pragma once

#include "engine/text/Color.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin {

class TextItem;

/// A row of a wheel picker: it shrinks, fades and slides towards the centre line as it moves away from it.
class WheelPickerCell : public SnapScrollCell {
    Q_OBJECT
    QML_ELEMENT

public:
    using SnapScrollCell::SnapScrollCell;

    /// Draws the row for its vertical distance from the centre.
    void SetCellAppearance(float position) override;
    /// A disabled row draws in grey from its next appearance on.
    void SetIsDisabled(bool state) override;
    bool IsDisabled() const { return isDisabled; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    AUTHORED_REF(RectTransform, viewport);
    AUTHORED_REF(TextItem, text);
    AUTHORED(float, fadeFactor, 0.8F);
    AUTHORED(QColor, disabledGray, QColor::fromRgbF(0.5F, 0.5F, 0.5F, 1));

    float wheelHeight = 0;
    Color defaultColor;
    Color activeColor;
    bool isDisabled = false;
};

/// A vertical picker like a turning drum: a flick spins it with decaying momentum up to a speed limit, and it
/// settles on a row with a damped snap.
class WheelPickerScrollView : public SnapScrollView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A drum turns vertically.
    explicit WheelPickerScrollView(QQuickItem* parent = nullptr);

protected:
    void Update() override;
    bool MoveCells(float distance, bool checkMomentumIndexChange) override;
    void UpdateCells(TransitionType transitionType) override;
    void SetCellPosition(const Ref<SnapScrollCell>& cell, float distFromCurrent, int offset) override;

private:
    void DrawCurrentCell(float position);

    /// The most distance a frame while spinning.
    AUTHORED(float, maxSpinSpeed, 50);
    AUTHORED(float, snapThreshold, 1);

    float cellHeight = 0;
    float dampVelocity = 0;
};

} // namespace Vexlin
