#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/PopupCallback.h"

namespace Vexlin {

class Button;
class RectTransform;
class VerticalLayoutGroup;

/// A column of text buttons, one for each option, with the current one marked. A choice or a cancel closes
/// it.
class ButtonListPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const QStringList& options, OwnedCallback<int> acceptCallback,
                    PopupCallback cancelCallback, int selectedIndex = -1);
    void OnCancel();
    void OnAccept(int index);
    void Close();

protected:
    void Awake() override;

    bool closed = false;

private:
    void FitList(int optionCount, float buttonHeight) const;

    AUTHORED_TEMPLATE(buttonTemplate);
    /// The largest area that the list may take.
    AUTHORED_REF(RectTransform, listWindow);
    AUTHORED_REF(RectTransform, listTransform);
    AUTHORED_REF(VerticalLayoutGroup, listLayout);
    AUTHORED_REQUIRED(Button, cancelButton);

    OwnedCallback<int> acceptedEvent;
    PopupCallback cancelEvent;
};

} // namespace Vexlin
