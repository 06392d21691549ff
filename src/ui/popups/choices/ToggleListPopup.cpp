/*
 * Runs two popups of switches. The single list keeps one state per option and hands them all over
 * on accept; the grouped one keeps an untouched and an edited copy of its data, plus a running
 * count of active options that drives the master switch. Option and master handlers can set each
 * other off, so two flags keep a change made by code from being taken for a new choice. In both
 * popups accept and cancel close first and then report, and the closed flag lets only the first of
 * them through.
 */
#include "ui/popups/choices/ToggleListPopup.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/typography/TextItem.h"
#include "ui/layout/frame/ToggleBlock.h"
#include "ui/popups/choices/PopupButton.h"
#include "ui/widgets/buttons/ComplexToggle.h"

namespace Vexlin {

void ToggleListPopup::Initialize(const QString& title, const QList<std::pair<QString, bool>>& options,
                                 const QStringList& buttonNames, OwnedCallback<QList<bool>> acceptCallback,
                                 OwnedCallback<int> buttonClickCallback, PopupCallback cancelCallback) {
    titleText.SetText(title);
    acceptedEvent = std::move(acceptCallback);
    buttonClickEvent = std::move(buttonClickCallback);
    cancelEvent = std::move(cancelCallback);
    const bool hasOptions = !options.isEmpty() && toggleBlock;
    if (toggleBlock) {
        // Without options the whole block is hidden, so a popup with only action buttons shows no
        // empty list.
        toggleBlock->Object()->SetActive(hasOptions);
    }
    toggleActives.clear();
    if (hasOptions) {
        for (const auto& [term, on] : options) {
            // The size before the append is the slot this option will get: the third option
            // captures 2, and its switch later writes toggleActives[2].
            const int index = static_cast<int>(toggleActives.size());
            toggleBlock->AddOption(I2Loc::Get(term), on,
                                   OwnedCallback<int, bool>(
                                       this, [this, index](int, bool isOn) { toggleActives[index] = isOn; }));
            toggleActives.append(on);
        }
    }
    const bool hasButtons = !buttonNames.isEmpty() && buttonTemplate && buttonsPanel;
    buttonsPanel.SetActive(hasButtons);
    if (hasButtons) {
        for (const QString& name : buttonNames) {
            const Ref<PopupButton> button = buttonTemplate.Instantiate<PopupButton>(buttonsPanel.GetRef());
            if (!button) {
                continue;
            }
            button->SetActive(true);
            button->Clicked.Add(this, &ToggleListPopup::OnButtonClicked);
            button->Show(name, true);
            buttons.append(button);
        }
    }
    spacerPanel.SetActive(hasOptions && hasButtons);
}

void ToggleListPopup::OnAccept() {
    if (closed) {
        return;
    }
    // Closing first sets the flag, so a callback that leads back to OnAccept or OnCancel finds the
    // popup already answered.
    Close();
    acceptedEvent(toggleActives);
}

void ToggleListPopup::OnCancel() {
    if (closed) {
        return;
    }
    Close();
    cancelEvent();
}

void ToggleListPopup::Close() {
    closed = true;
    // Close may be called while destruction is already under way, and must not ask for it a second
    // time.
    if (!IsBeingDestroyed(this)) {
        Destroy(Object());
    }
}

void ToggleListPopup::Awake() {
    cancelButton->Clicked.Add(this, &ToggleListPopup::OnCancel);
    acceptButton->Clicked.Add(this, &ToggleListPopup::OnAccept);
}

void ToggleListPopup::OnDestroy() {
    // The list is emptied before the loop, which runs over the contents taken out. Buttons that
    // are already gone are skipped.
    for (const Ref<PopupButton>& button : std::exchange(buttons, {})) {
        if (button) {
            button->Hide();
        }
    }
}

void ToggleListPopup::OnButtonClicked(const Ref<PopupButton>& button) {
    // The popup stays open after this report. The second button in the list gives 1, and one that
    // isn't in the list is ignored.
    const qsizetype index = buttons.indexOf(button);
    if (index >= 0) {
        buttonClickEvent(static_cast<int>(index));
    }
}

int ToggleGroupListPopupData::TotalElementCount() const {
    // Counts stored states rather than labels: groups with three and two states give 5.
    int count = 0;
    for (const QList<bool>& states : ActiveStates) {
        count += static_cast<int>(states.size());
    }
    return count;
}

void ToggleGroupListPopup::Initialize(const ToggleGroupListPopupData& data, AcceptCallback acceptCallback,
                                      PopupCallback cancelCallback) {
    // Titles and element lists are paired by index. A mismatch is logged and nothing is taken
    // over, neither data nor callbacks.
    if (data.ToggleGroupTitles.size() != data.ToggleGroupElements.size()) {
        EngineLog::Error("You must have a title for each piece of data in the toggle group!");
        return;
    }
    header->SetActive(!data.OnlyOneActive);
    originalData = data;
    // Both copies start equal. Switches write to modifiedData alone, which leaves originalData to
    // compare with on accept.
    modifiedData = data;
    acceptedEvent = std::move(acceptCallback);
    cancelEvent = std::move(cancelCallback);
    numActive = 0;
    for (int group = 0; group < data.ToggleGroupElements.size(); ++group) {
        if (!filterBlockTemplate || !filterBlockParent) {
            break;
        }
        const Ref<ToggleBlock> block =
            filterBlockTemplate.Instantiate<ToggleBlock>(filterBlockParent.GetRef());
        if (!block) {
            continue;
        }
        block->SetBlockTitle(data.ToggleGroupTitles[group]);
        if (data.OnlyOneActive) {
            block->HideDescription();
        }
        toggleBlocks.append(block);
        block->SetAllowSwitchOff(false);
        block->SetActive(true);
        const QStringList& elements = data.ToggleGroupElements[group];
        for (int element = 0; element < elements.size(); ++element) {
            // QList::value gives an empty list or false when the index is out of range, so an
            // option without a state starts off.
            const bool on = data.ActiveStates.value(group).value(element);
            // A block reports only the index within itself, so the group number is captured by
            // value to find the right row of states.
            block->AddOption(
                elements[element], on,
                OwnedCallback<int, bool>(
                    this, [this, group](int index, bool active) { OnOptionToggled(index, active, group); }),
                element == 0);
            numActive += on ? 1 : 0;
        }
    }
    if (masterAllToggle) {
        // Set without notice, because OnMasterToggled would otherwise push this value onto the
        // options. With five options, five active turn it on and four leave it off.
        masterAllToggle->SetIsOnWithoutNotify(numActive == data.TotalElementCount());
    }
}

void ToggleGroupListPopup::OnAccept() {
    if (closed) {
        return;
    }
    Close();
    // The second argument is true when the user's changes left all states as they were at the
    // start.
    acceptedEvent(modifiedData, originalData.EqualActiveStates(modifiedData));
}

void ToggleGroupListPopup::OnCancel() {
    if (closed) {
        return;
    }
    Close();
    cancelEvent();
}

void ToggleGroupListPopup::Close() {
    closed = true;
    if (!IsBeingDestroyed(this)) {
        Destroy(Object());
    }
}

void ToggleGroupListPopup::Awake() {
    cancelButton->Clicked.Add(this, &ToggleGroupListPopup::OnCancel);
    acceptButton->Clicked.Add(this, &ToggleGroupListPopup::OnAccept);
    if (exitButton) {
        exitButton->Clicked.Add(this, &ToggleGroupListPopup::OnCancel);
    }
    if (masterAllToggle) {
        masterAllToggle->ValueChanged.Add(this, &ToggleGroupListPopup::OnMasterToggled);
    }
}

void ToggleGroupListPopup::OnOptionToggled(int element, bool active, int group) {
    // An option without a stored state is neither recorded nor counted, which keeps numActive in
    // step with the states.
    if (group >= modifiedData.ActiveStates.size() || element >= modifiedData.ActiveStates[group].size()) {
        return;
    }
    modifiedData.ActiveStates[group][element] = active;
    if (active) {
        ++numActive;
        // When the last of five options goes on, the count moves from 4 to 5 and the master
        // follows. OnMasterToggled then passes over switches that are already on.
        if (numActive == originalData.TotalElementCount() && masterAllToggle) {
            masterAllToggle->SetIsOn(true);
        }
    } else {
        --numActive;
        if (masterAllToggle && masterAllToggle->IsOn()) {
            // The master goes off here because one option did. The flag makes OnMasterToggled
            // leave the other options alone.
            ignoreToggle = true;
            masterAllToggle->SetIsOn(false);
        }
    }
    if (originalData.OnlyOneActive && !inStateChange && group < toggleBlocks.size()) {
        // Switching the others off comes back into this method for each of them. Those nested
        // calls still update the states and the count, but the flag stops them from starting this
        // loop again.
        inStateChange = true;
        const Ref<ToggleBlock>& block = toggleBlocks[group];
        for (int other = 0; other < block->ToggleCount(); ++other) {
            const Ref<ComplexToggle> toggle = block->GetToggle(other);
            if (other != element && toggle && toggle->IsOn()) {
                toggle->SetIsOn(false);
            }
        }
        inStateChange = false;
    }
}

void ToggleGroupListPopup::OnMasterToggled(bool isOn) {
    // Read and cleared in one step, so a single change is ignored and the user's next press acts
    // on all options.
    if (std::exchange(ignoreToggle, false)) {
        return;
    }
    for (int group = 0; group < toggleBlocks.size(); ++group) {
        const Ref<ToggleBlock>& block = toggleBlocks[group];
        for (int element = 0; element < block->ToggleCount(); ++element) {
            const Ref<ComplexToggle> toggle = block->GetToggle(element);
            // Touching only the switches that differ lets OnOptionToggled move the count by one
            // for each real change.
            if (toggle && toggle->IsOn() != isOn) {
                toggle->SetIsOn(isOn);
            }
        }
    }
}

} // namespace Vexlin
