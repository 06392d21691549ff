/*
 * Moves a panel out of the on-screen keyboard's way and back again. A change of selection leads to
 * the open or the close step. Opening keeps the place to return to in initialPosition and sets
 * isShifted, and closing relies on both. Awake records the starting anchor, from which SizeDelta
 * mode measures every later position.
 */
#include "ui/popups/comments/VirtualKeyboardResponsivePopup.h"

#include "engine/geometry/RectTransform.h"
#include "engine/geometry/ScreenSpace.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace Vexlin {

void VirtualKeyboardResponsivePopup::OnKeyboardSelected(bool isSelected) {
    if (isSelected) {
        OnKeyboardOpen();
    } else {
        OnKeyboardClose();
    }
}

void VirtualKeyboardResponsivePopup::OnKeyboardOpen() {
    // The isShifted check also keeps a second call from recording the raised place as the one to
    // return to.
    if (isShifted || !KeyboardIsVisible() || !mainPopupPanelRT) {
        return;
    }
    if (useFixedPositions) {
        initialPosition = Vector2(closedPosition);
        SetPosition(Vector2(openPosition));
    } else {
        const float screenHeight = ScreenSpace::Height();
        // The gap between a centred panel's lower edge and the keyboard's top. Screen 1000, panel
        // 600 and keyboard 300 give 500 - 300 - 300 = -100, so the panel rises by 100; at 0 or
        // more it stays.
        const float overlap = screenHeight / 2 - mainPopupPanelRT->Height() / 2 - GetKeyboardHeight();
        if (overlap >= 0) {
            return;
        }
        initialPosition = mainPopupPanelRT->AnchoredPosition();
        SetPosition(initialPosition + Vector2(0, std::abs(overlap)));
    }
    isShifted = true;
}

void VirtualKeyboardResponsivePopup::OnKeyboardClose(const QString& /*message*/) {
    if (mainPopupPanelRT && isShifted) {
        mainPopupPanelRT->SetAnchoredPosition(initialPosition);
    }
    isShifted = false;
}

void VirtualKeyboardResponsivePopup::SetPosition(Vector2 position) {
    if (!mainPopupPanelRT) {
        return;
    }
    switch (fixType) {
    case FixType::AnchoredPosition:
        return mainPopupPanelRT->SetAnchoredPosition(position);
    case FixType::SizeDelta:
        return mainPopupPanelRT->SetSizeDelta(initialAnchor.value_or(mainPopupPanelRT->AnchoredPosition()) -
                                              position);
    }
}

float VirtualKeyboardResponsivePopup::GetKeyboardHeight() {
    const QInputMethod* const keyboard = QGuiApplication::inputMethod();
    const QWindow* const window = QGuiApplication::focusWindow();
    if (!keyboard || !window || window->height() <= 0) {
        return 0;
    }
    // The keyboard is measured in the window's pixels.
    return static_cast<float>(keyboard->keyboardRectangle().height()) * ScreenSpace::Height() /
           static_cast<float>(window->height());
}

void VirtualKeyboardResponsivePopup::Awake() {
    if (!mainPopupPanelRT) {
        return;
    }
    // Read before SetPosition runs below, which in SizeDelta mode subtracts from this value.
    initialAnchor = mainPopupPanelRT->AnchoredPosition();
    if (!isShifted && useFixedPositions) {
        SetPosition(Vector2(closedPosition));
    }
}

bool VirtualKeyboardResponsivePopup::KeyboardIsVisible() {
    const QInputMethod* const keyboard = QGuiApplication::inputMethod();
    return keyboard && keyboard->isVisible();
}

} // namespace Vexlin
