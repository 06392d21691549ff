#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/sheets/GenericBottomSheetData.h"

namespace Vexlin {

class ButtonPresenter;

/// The template of one button style.
class ButtonStyleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Of GenericButtonData's styles, in order: primary, secondary, ghost, claim.
    AUTHORED(int, style, 0);
    AUTHORED_TEMPLATE(buttonTemplate);
};

/// A column or a row of a sheet's buttons; in a list to choose from, the right icon marks the choice.
class ButtonListBottomSheetView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<int> ListItemButtonClicked;

    void Show(const std::shared_ptr<ButtonListData>& shown);
    void SetInteractable(bool interactable);

private:
    void OnRowTapped(int index);
    void ShowRightIcon(int index, bool shown);

    AUTHORED_LIST(ButtonStyleGroup, buttonTemplates);
    AUTHORED_REF(SceneObject, buttonParent);

    std::shared_ptr<ButtonListData> data;
    QList<Ref<ButtonPresenter>> buttons;
    QList<bool> iconVisible;
};

class ButtonListBottomSheetController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<int> ListItemButtonClicked;

    void Show(const std::shared_ptr<ButtonListData>& shown);
    void SetInteractable(bool interactable);

private:
    void OnRowTapped(int index);

    AUTHORED_REQUIRED(ButtonListBottomSheetView, view);
    std::shared_ptr<ButtonListData> data;
};

} // namespace Vexlin
