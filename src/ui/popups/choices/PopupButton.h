#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class RawImage;
class TextItem;

/// A labelled button of a popup that reports itself when pressed.
class PopupButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<Ref<PopupButton>> Clicked;

    virtual void Show(const QString& name, bool interactable);
    virtual void Hide();

protected:
    void Awake() override;

    virtual void OnButtonClicked();

private:
    AUTHORED_EXPECTED(Button, button);
    AUTHORED_EXPECTED(TextItem, text);
};

/// The same with an icon before the label.
class PopupIconButton : public PopupButton {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<Ref<PopupIconButton>> Clicked;

    void Show(const QString& name, bool interactable) override;
    void Show(const QUrl& iconSource, const QString& name, bool interactable);
    /// No icon hides the picture.
    void SetIcon(const QUrl& iconSource);
    void Hide() override;

protected:
    void OnButtonClicked() override;

private:
    /// Reported when it is missing, and then passed over.
    AUTHORED_EXPECTED(RawImage, icon);
};

} // namespace Vexlin
