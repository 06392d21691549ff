#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/PopupCallback.h"

#include <QStringList>

namespace Vexlin {

class Button;
class TextItem;
class ToggleBlock;

/// The options of a dropdown, and which one is chosen.
struct DropdownPopupData {
    DropdownPopupData() = default;
    DropdownPopupData(QStringList options, int currentIndex)
        : Options(std::move(options)), CurrentIndex(currentIndex) {}

    /// The chosen option; none without options. The index must name one.
    std::optional<QString> GetCurrentOption() const;
    bool IsValid() const { return CurrentIndex >= 0 && CurrentIndex < Options.size(); }

    QStringList Options;
    int CurrentIndex = -1;
};

/// A dropdown's options as a column of choices; choosing one closes it.
class DropdownPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const DropdownPopupData& data, OwnedCallback<DropdownPopupData> acceptedCallback = {},
                    PopupCallback cancelCallback = {});
    void OnCancel();
    void Close();

protected:
    void Awake() override;

private:
    void OnOptionToggled(int index, bool isOn);

    AUTHORED_REQUIRED(ToggleBlock, toggleBlock);
    AUTHORED_REQUIRED(Button, cancelButton);

    DropdownPopupData data;
    OwnedCallback<DropdownPopupData> acceptedEvent;
    PopupCallback cancelEvent;
    bool closed = false;
};

/// A field that shows its chosen option and opens the choices when tapped.
class PopupDropdown : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Told the index of each newly chosen option.
    Event<int> OnValueChanged;

    int CurrentIndex() const { return data ? data->CurrentIndex : -1; }
    int CurrentOptionsCount() const { return data ? static_cast<int>(data->Options.size()) : -1; }
    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// Takes a copy of valid options and reports the starting one.
    void SetOptions(const std::optional<DropdownPopupData>& dropdownData);
    void SelectOption(int index, bool silent);
    void Clear();
    void OnButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REQUIRED(TextItem, textField);
    std::optional<DropdownPopupData> data;
};

} // namespace Vexlin
