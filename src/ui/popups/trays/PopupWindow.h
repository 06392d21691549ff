#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "ui/popups/trays/PopupWindowData.h"

namespace Vexlin {

class Button;
class TextItem;

/// A modal window whose title, message and buttons all come from a record. Every button, and the
/// background where the record allows it, closes the window after its callback.
class PopupWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const PopupWindowData& data);
    /// An empty text hides its area.
    void SetTitle(const QString& text);
    void SetMessage(const QString& text);
    void SetButtons(const QList<PopupButtonData>& buttonData, bool fullScreenInteractable);
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Reset();
    void AddButton(const PopupButtonData& data);
    ObjectTemplate TemplateOf(PopupButtonData::Style style) const;
    void OnFullScreenClicked();
    void Answer(const PopupCallback& callback);

    AUTHORED_REQUIRED(SceneObject, titleRoot);
    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_REQUIRED(SceneObject, messageRoot);
    AUTHORED_REQUIRED(TextItem, messageText);
    AUTHORED_REQUIRED(Button, fullScreenButton);
    AUTHORED_REQUIRED(SceneObject, buttonRoot);
    /// By style; the first serves the styles that have none. The buttons are made in `buttonRoot`.
    AUTHORED(QVariantList, buttonTemplates);

    std::optional<PopupWindowData> popupData;
    QList<Ref<Button>> buttons;
    bool answered = false;
};

} // namespace Vexlin
