#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class RectTransform;

/// Keeps a popup's panel above the on-screen keyboard: it raises the panel (or puts it at a fixed open
/// place) while the keyboard covers it, and puts it back when the input loses focus.
class VirtualKeyboardResponsivePopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How a position is applied to the panel.
    enum class FixType { AnchoredPosition, SizeDelta };
    Q_ENUM(FixType)

    void OnKeyboardSelected(bool isSelected);
    void OnKeyboardOpen();
    void OnKeyboardClose(const QString& message = {});
    void SetPosition(Vector2 position);
    /// In canvas units; 0 where the device says nothing.
    static float GetKeyboardHeight();

    bool IsShifted() const { return isShifted; }

protected:
    void Awake() override;

    static bool KeyboardIsVisible();

private:
    AUTHORED_REF(RectTransform, mainPopupPanelRT);
    AUTHORED(Vexlin::VirtualKeyboardResponsivePopup::FixType, fixType, FixType::AnchoredPosition);
    AUTHORED(bool, useFixedPositions, false);
    AUTHORED(QVector2D, closedPosition);
    AUTHORED(QVector2D, openPosition);

    std::optional<Vector2> initialAnchor;
    Vector2 initialPosition;
    bool isShifted = false;
};

} // namespace Vexlin
