/*
 * Holds both sides of a dropdown: the field that shows the chosen option and the popup that lists
 * them all. A tap on the field sends its data to the popup manager, a choice in the popup comes
 * back as changed data, and the field applies the index through SelectOption. Each side works on
 * its own copy of the options.
 */
#include "ui/popups/choices/DropdownPopup.h"

#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/typography/TextItem.h"
#include "ui/layout/frame/ToggleBlock.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {

std::optional<QString> DropdownPopupData::GetCurrentOption() const {
    // Guards the access below: an index of -1, or of 3 among three options, gives no value.
    if (!IsValid()) {
        return std::nullopt;
    }
    return Options[CurrentIndex];
}

void DropdownPopup::Initialize(const DropdownPopupData& popupData,
                               OwnedCallback<DropdownPopupData> acceptedCallback,
                               PopupCallback cancelCallback) {
    data = popupData;
    acceptedEvent = std::move(acceptedCallback);
    cancelEvent = std::move(cancelCallback);
    for (int index = 0; index < data.Options.size(); ++index) {
        toggleBlock->AddOption(
            data.Options[index], index == data.CurrentIndex,
            OwnedCallback<int, bool>(this, [this](int option, bool isOn) { OnOptionToggled(option, isOn); }));
    }
}

void DropdownPopup::OnCancel() {
    if (closed) {
        return;
    }
    Close();
    cancelEvent();
}

void DropdownPopup::Close() {
    closed = true;
    if (!IsBeingDestroyed(this)) {
        Destroy(Object());
    }
}

void DropdownPopup::Awake() {
    cancelButton->Clicked.Add(this, &DropdownPopup::OnCancel);
}

void DropdownPopup::OnOptionToggled(int index, bool isOn) {
    // An option that is switched off is no choice. Once one was chosen, `closed` keeps further
    // toggles from reporting another.
    if (!isOn || closed) {
        return;
    }
    // Written before the callback, which receives the whole data with the new index in it.
    data.CurrentIndex = index;
    Close();
    acceptedEvent(data);
}

bool PopupDropdown::Interactable() const {
    return button->Interactable();
}

void PopupDropdown::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

void PopupDropdown::SetOptions(const std::optional<DropdownPopupData>& dropdownData) {
    // Invalid data changes nothing: the field keeps its earlier options and stays as usable as it
    // was.
    if (!dropdownData || !dropdownData->IsValid()) {
        EngineLog::Warning("Trying to intialize with invalid dropdown data");
        return;
    }
    SetInteractable(true);
    data = DropdownPopupData(dropdownData->Options, dropdownData->CurrentIndex);
    // Not silent, so listeners of OnValueChanged hear the starting index as well as later choices.
    SelectOption(data->CurrentIndex, false);
}

void PopupDropdown::SelectOption(int index, bool silent) {
    // Covers a choice that arrives after Clear, or after the options were replaced by a shorter
    // list: it is logged and dropped.
    if (!data || index < 0 || index >= data->Options.size()) {
        EngineLog::Warning("Trying to select invalid index");
        return;
    }
    data->CurrentIndex = index;
    textField->SetText(data->Options[index]);
    if (!silent) {
        OnValueChanged.Raise(index);
    }
}

void PopupDropdown::Clear() {
    // Without data, CurrentIndex and CurrentOptionsCount return -1 and OnButton opens nothing.
    // SetOptions makes the field usable again.
    data.reset();
    textField->SetText({});
    SetInteractable(false);
}

void PopupDropdown::OnButton() {
    if (!data) {
        EngineLog::Warning("Dropdown has not been initialized!");
        return;
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->InstantiateDropdownPopup(*data, {this, [this](const DropdownPopupData& chosen) {
                                                     // Only the index is taken from the popup; the text
                                                     // comes from the field's own options. Choosing the
                                                     // current option again still raises OnValueChanged.
                                                     SelectOption(chosen.CurrentIndex, false);
                                                 }});
    }
}

void PopupDropdown::Awake() {
    button->Clicked.Add(this, &PopupDropdown::OnButton);
}

void PopupDropdown::OnDestroy() {
    data.reset();
}

} // namespace Vexlin
