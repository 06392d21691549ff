#pragma once

#include "engine/animation/Ease.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"
#include "ui/layout/overlay/OverlayUiPanelData.h"

#include <map>

namespace Vexlin {

class Animator;
class Button;
class CanvasGroup;
class LayoutElement;
class OverlayUiButton;
class PressOutsideHandler;

/// The template that the overlay's buttons of one kind are made from.
class KeyButtonPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(Vexlin::OverlayButtonTypes::ButtonType, key, ButtonType::Standard);
    AUTHORED_TEMPLATE(button);
};

/// Lifts one item above the interface, in place, with its buttons beside it, and glides into its viewport.
/// A press outside it, the back key, a tap on the item that is not interactive or a closing button close it,
/// and the item goes back exactly as it was.
class OverlayUiPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Replaces an open request; the replaced request's OnClose is not called.
    void Show(const OverlayUiPanelData& data);
    void Close();
    bool IsOpen() const { return isOpen; }

protected:
    void Awake() override;

private:
    void ResetPanel();
    void ReturnItem();
    void PrepareAttach(const OverlayUiPanelData& data);
    void MakeButtons(const QList<OverlayUiPanelData::ButtonData>& requested);
    void PlaceOverItem();
    Routine TransitionInsideViewport();
    bool OnBackPressed();
    void OnAttachTapped();
    void OnPressOutside();

    /// Without it a press outside the panel does not close it.
    AUTHORED_REF(PressOutsideHandler, pressHandler);
    AUTHORED_REF(Button, attachClickHandler);
    AUTHORED_REQUIRED(RectTransform, viewport);
    AUTHORED_REF(Animator, animator);
    AUTHORED(QString, showTrigger);
    AUTHORED(float, transitionTime, 0.25F);
    AUTHORED(Vexlin::Ease::Type, transitionEase, Ease::Type::QuadraticOut);
    AUTHORED_REF(RectTransform, attach);
    AUTHORED_REF(RectTransform, attachRoot);
    AUTHORED_REQUIRED(LayoutElement, attachLayout);
    AUTHORED_REQUIRED(CanvasGroup, attachCanvasGroup);
    AUTHORED_LIST(KeyButtonPair, buttonPairs);
    /// Where the buttons go.
    AUTHORED_REF(SceneObject, buttonParent);

    std::map<ButtonType, Ref<KeyButtonPair>> lookup;
    Ref<RectTransform> attachedItemTransform;
    Ref<SceneObject> attachedItemOrigin;
    Vector2 attachedItemOriginalSize;
    Vector2 attachedItemOriginalAnchorMin;
    Vector2 attachedItemOriginalAnchorMax;
    Vector2 attachedItemOriginalPivot;
    Vector2 attachedItemOriginalPosition;
    Vector2 attachedItemOriginalScale;
    QList<Ref<OverlayUiButton>> buttons;
    OwnedCallback<> onClose;
    Routine transitionInsideViewport;
    bool isOpen = false;
};

} // namespace Vexlin
