#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class RawImage;
class TextItem;

/// One entry of a list that can be marked: a picture, a name and a description.
class SelectableButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<int> OnButtonClick;

    void SetIndex(int index) { buttonNum = index; }
    void SetButtonText(const QString& text);
    /// An empty text hides the description.
    void SetButtonDescriptionText(const QString& text);
    /// No picture hides it.
    void SetButtonImage(const QUrl& image);
    void ToggleButtonSelectedImage(bool selected);

protected:
    void Start() override;

private:
    void OnClicked();

    AUTHORED_REQUIRED(SceneObject, buttonSelectedImage);
    AUTHORED_REQUIRED(RawImage, buttonImage);
    AUTHORED_REQUIRED(TextItem, buttonText);
    AUTHORED_REQUIRED(TextItem, descriptionText);
    AUTHORED_REF(Button, button);
    AUTHORED(int, buttonNum, 0);
};

} // namespace Vexlin
