#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/PopupCallback.h"

#include <QList>
#include <QStringList>

namespace Vexlin {

class Button;
class ComplexToggle;
class PopupButton;
class TextItem;
class ToggleBlock;

/// One titled list of options to switch on and off, with extra action buttons that leave it open.
class ToggleListPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `options` pairs a term with whether it starts on.
    void Initialize(const QString& title, const QList<std::pair<QString, bool>>& options,
                    const QStringList& buttons, OwnedCallback<QList<bool>> acceptCallback,
                    OwnedCallback<int> buttonClickCallback, PopupCallback cancelCallback);
    void OnAccept();
    void OnCancel();
    void Close();
    const QList<bool>& OptionsActives() const { return toggleActives; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonClicked(const Ref<PopupButton>& button);

    AUTHORED_REF(ToggleBlock, toggleBlock);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, acceptButton);
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_TEMPLATE(buttonTemplate);
    AUTHORED_REF(SceneObject, buttonsPanel);
    AUTHORED_REF(SceneObject, spacerPanel);

    OwnedCallback<QList<bool>> acceptedEvent;
    OwnedCallback<int> buttonClickEvent;
    PopupCallback cancelEvent;
    QList<bool> toggleActives;
    QList<Ref<PopupButton>> buttons;
    bool closed = false;
};

/// Titled groups of options to switch on and off, with an optional switch for all of them, or one choice per
/// group.
struct ToggleGroupListPopupData {
    ToggleGroupListPopupData() = default;
    ToggleGroupListPopupData(QStringList titles, QList<QList<bool>> activeStates, bool masterAllToggle,
                             bool onlyOneActive, QList<QStringList> elements)
        : ToggleGroupTitles(std::move(titles)), ToggleGroupElements(std::move(elements)),
          ActiveStates(std::move(activeStates)), MasterAllToggle(masterAllToggle),
          OnlyOneActive(onlyOneActive) {}

    int TotalElementCount() const;
    bool EqualActiveStates(const ToggleGroupListPopupData& other) const {
        return ActiveStates == other.ActiveStates;
    }

    QStringList ToggleGroupTitles;
    QList<QStringList> ToggleGroupElements;
    QList<QList<bool>> ActiveStates;
    bool MasterAllToggle = false;
    bool OnlyOneActive = false;
};

class ToggleGroupListPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using AcceptCallback = OwnedCallback<const ToggleGroupListPopupData&, bool>;

    void Initialize(const ToggleGroupListPopupData& data, AcceptCallback acceptCallback,
                    PopupCallback cancelCallback);
    void OnAccept();
    void OnCancel();
    void Close();

protected:
    void Awake() override;

private:
    void OnOptionToggled(int element, bool active, int group);
    void OnMasterToggled(bool isOn);

    AUTHORED_TEMPLATE(filterBlockTemplate);
    AUTHORED_REF(SceneObject, filterBlockParent);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, acceptButton);
    /// Cancels, where the popup has one.
    AUTHORED_REF(Button, exitButton);
    AUTHORED_REQUIRED(SceneObject, header);
    /// Switches every option at once, where the popup has one.
    AUTHORED_REF(ComplexToggle, masterAllToggle);

    ToggleGroupListPopupData originalData;
    ToggleGroupListPopupData modifiedData;
    QList<Ref<ToggleBlock>> toggleBlocks;
    AcceptCallback acceptedEvent;
    PopupCallback cancelEvent;
    bool ignoreToggle = false;
    int numActive = 0;
    bool inStateChange = false;
    bool closed = false;
};

} // namespace Vexlin
