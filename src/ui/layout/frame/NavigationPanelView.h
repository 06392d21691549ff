#pragma once

#include "engine/objects/Component.h"
#include "engine/text/Color.h"

namespace Vexlin {

class Button;
class Image;
class TextItem;

/// The bar of a paged flow: next, back and close buttons and a dot per page. It turns taps into events.
class NavigationPanelView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> Next;
    Event<> Back;
    Event<> Close;

    /// The next button and its colours follow whether it can be tapped.
    void HandleNextButtonEnabledLogic(bool isClickable);
    void SetBackButtonText(const QString& text);
    /// Shows only the dot of that page; an index beyond the dots shows none.
    void ShowDot(int index);

protected:
    void Awake() override;

private:
    static void RaiseIfHeard(const Event<>& event);

    AUTHORED_REQUIRED(Button, nextButton);
    AUTHORED_REF(Image, nextButtonArrow);
    AUTHORED_REQUIRED(TextItem, nextButtonText);
    AUTHORED_REF(Button, backButton);
    AUTHORED_REF(Button, closeButton);
    AUTHORED_LIST(SceneObject, indicators);
    AUTHORED_REF(TextItem, backButtonText);
    AUTHORED(QColor, inactiveColor, QColor(Qt::black));
    AUTHORED(QColor, activeColor, QColor(Qt::black));
};

} // namespace Vexlin
