/*
 * Keeps the state of one tab button and raises OnStateChange whenever that state is set. Presses
 * arrive from the detector and overwrite the state for a while, whereas the interactable and
 * highlighted flags outlive a press, so that ResetState can tell where to return. The strip's
 * owner calls Init for the label and click callback, then drives the tab through SetInteractable
 * and SetHighLighted.
 */
#include "ui/widgets/tabs/BaseTabItem.h"

#include "core/logging/ConsoleLog.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/widgets/buttons/ButtonDepressedDetectionBase.h"

#include <QMetaEnum>

namespace Vexlin {
namespace {

constexpr ConsoleLog Log("BaseTabItem");

QString NameOf(BaseTabItem::TabState state) {
    return QMetaEnum::fromType<BaseTabItem::TabState>().valueToKey(static_cast<int>(state));
}

} // namespace

void BaseTabItem::Awake() {
    if (!depressedDetection) {
        return;
    }
    depressedDetection->OnDepressed.Add(this, &BaseTabItem::OnDepress);
    depressedDetection->OnCancel.Add(this, &BaseTabItem::ResetState);
    depressedDetection->onClickOnDeactivatedButton.Add(this, &BaseTabItem::ResetState);
}

void BaseTabItem::Start() {
    // Tells listeners that are already attached the present state, which they would otherwise
    // learn only at the next change.
    OnStateChange.Raise(myTabState);
}

void BaseTabItem::OnDestroy() {
    OnStateChange.Clear();
}

void BaseTabItem::Init(int newIndex, const QString& newText, OwnedCallback<int> onClick,
                       bool newHideIfEmpty) {
    index = newIndex;
    text = newText;
    hideIfEmpty = newHideIfEmpty;
    textObject->SetText(text);
    if (onClick) {
        // The index is read from the member at the moment of the click, not captured here.
        tabButton->Clicked.Add(this, [this, onClick = std::move(onClick)] { onClick(index); });
    }
    OnStateChange.Add(
        this, [this](TabState state) { Log.Info("{0} State Changed to : {1}", Name(), NameOf(state)); });
}

bool BaseTabItem::IsButtonInteractable() const {
    return tabButton->Interactable();
}

void BaseTabItem::SetButtonInteractable(bool interactable) {
    tabButton->SetInteractable(interactable);
}

void BaseTabItem::ChangeState(TabState state) {
    // Stored before the event is raised, so a listener that asks State() gets the new value.
    myTabState = state;
    OnStateChange.Raise(state);
}

void BaseTabItem::SetInteractable(bool interactable) {
    SetButtonInteractable(interactable);
    // The state moves only when it crosses between disabled and enabled. Enabling a tab that is
    // highlighted or pressed therefore leaves its state alone and announces nothing.
    if (interactable && myTabState == TabState::NotInteractable) {
        isInteractable = true;
        ChangeState(TabState::Interactable);
    } else if (!interactable && myTabState != TabState::NotInteractable) {
        isInteractable = false;
        ChangeState(TabState::NotInteractable);
    }
}

void BaseTabItem::SetHighLighted(bool highlighted) {
    const bool buttonInteractable = IsButtonInteractable();
    if (highlighted) {
        // A disabled button cannot be highlighted: the call changes neither flag nor state, so the
        // tab has to be made interactable first.
        if (!buttonInteractable) {
            return;
        }
        isHighLighted = true;
        if (myTabState != TabState::Highlighted) {
            ChangeState(TabState::Highlighted);
        }
        return;
    }
    isHighLighted = false;
    // Losing the highlight falls back to what the button itself allows, not to the state before
    // the highlight.
    const TabState target = buttonInteractable ? TabState::Interactable : TabState::NotInteractable;
    if (myTabState != target) {
        isInteractable = buttonInteractable;
        ChangeState(target);
    }
}

void BaseTabItem::OnDepress(bool isButtonInteractable) {
    ChangeState(isButtonInteractable ? TabState::Depressed : TabState::DepressedNotInteractable);
}

// Works out the resting state from the two flags. A highlighted tab that is pressed goes to
// Depressed, and when the press is cancelled it returns to Highlighted, not to Interactable.
void BaseTabItem::ResetState() {
    TabState target = TabState::NotInteractable;
    if (isInteractable) {
        target = isHighLighted ? TabState::Highlighted : TabState::Interactable;
    }
    if (myTabState != target) {
        ChangeState(target);
    }
}

void BaseTabItem::ForceClick() {
    tabButton->Clicked.Raise();
}

void BaseTabItem::SetCounter(std::optional<int> counter) {
    // Built from the stored text each time, so counters do not pile up in the label.
    textObject->SetText(counter ? QString("%1 (%2)").arg(text).arg(*counter) : text);
}

void BaseTabItem::SubscribeToOnStateChange(const Lifetime& owner, std::function<void(TabState)> listener) {
    OnStateChange.Add(owner, std::move(listener));
}

void BaseTabItem::UnSubscribeToOnStateChange(const Lifetime& owner) {
    OnStateChange.RemoveAll(owner);
}

} // namespace Vexlin
