/*
 * Builds a strip of tab items at run time and keeps track of the current one. A press or
 * ForceClick reaches TabClicked, which takes the highlight from the old tab, records the new index
 * and calls the owner's callback; the new tab is highlighted only through HighlightTab. Methods
 * that take an index check it first, and some of them log an error when it is out of range.
 */
#include "ui/widgets/tabs/TabBarController.h"

#include "core/logging/ConsoleLog.h"
#include "engine/controls/ScrollRect.h"
#include "engine/events/OwnedCallback.h"
#include "ui/widgets/tabs/BaseTabItem.h"

namespace Vexlin {
namespace {

constexpr ConsoleLog Log("TabBarController");
constexpr auto ReturningNull = "Index : {0} is out of range!! Returning Null!!";
constexpr auto ReturningFalse = "Index : {0} is out of range!! Returning False!!";

} // namespace

// A tab whose reference has become empty counts as invalid too, so callers may use the entry
// without a further check.
bool TabBarController::IsValid(int index) const {
    return index >= 0 && index < tabs.size() && tabs[index];
}

Ref<BaseTabItem> TabBarController::Checked(int index, const char* outOfRange) const {
    if (!IsValid(index)) {
        Log.Error(outOfRange, index);
        return {};
    }
    return tabs[index];
}

Ref<BaseTabItem> TabBarController::AddButton(const QString& text, OwnedCallback<int> onClick,
                                             const ObjectTemplate& buttonObj, bool hideIfEmpty) {
    // The caller's template wins over the default one.
    const ObjectTemplate& source = buttonObj ? buttonObj : defaultButton;
    if (!source) {
        Log.Error("There is no button to add '{0}' with", text);
        return {};
    }
    const Ref<BaseTabItem> button =
        source.Instantiate<BaseTabItem>(content ? content.GetRef() : Object(), {{"visible", false}});
    // The size before the append is the position the tab is about to take, so index and position
    // agree.
    button->Init(static_cast<int>(tabs.size()), text,
                 OwnedCallback<int>(this, [this](int index) { TabClicked(index); }), hideIfEmpty);
    tabs.append(button);
    // One callback serves the whole strip: each call replaces the one given with earlier tabs, and
    // it receives the index to tell them apart.
    onClickedTab = std::move(onClick);
    if (scrollRect) {
        scrollRect->SetHorizontalNormalizedPosition(0);
        scrollRect->SetNormalizedPosition({0, 0});
    }
    return button;
}

void TabBarController::TabClicked(int index) {
    // Pressing the current tab again neither changes the highlight nor calls the owner.
    if (index == currentIndex) {
        return;
    }
    if (IsValid(currentIndex)) {
        tabs[currentIndex]->SetHighLighted(false);
    }
    // Recorded before the callback runs, so an owner that calls HighlightTab from it finds this
    // tab already current, and only the last step there applies.
    currentIndex = index;
    if (onClickedTab) {
        onClickedTab(index);
    }
}

void TabBarController::ForceClick(int index) {
    // BaseTabItem::ForceClick raises the click without asking whether the tab is interactable, so
    // that is checked here.
    if (IsValid(index) && index != currentIndex && tabs[index]->IsInteractable()) {
        tabs[index]->ForceClick();
    }
}

void TabBarController::HighlightTab(int index) {
    if (IsValid(index) && index != currentIndex) {
        if (IsValid(currentIndex)) {
            tabs[currentIndex]->SetHighLighted(false);
        }
        // SetHighLighted(true) does nothing on a disabled button, so the tab is enabled first.
        if (!tabs[index]->IsInteractable()) {
            tabs[index]->SetInteractable(true);
        }
        tabs[index]->SetHighLighted(true);
        currentIndex = index;
    }
    // Also covers an index that is already current, or an invalid one, for which the current tab
    // gets its highlight again. A tab highlighted just above is not announced twice, as its state
    // no longer changes.
    if (IsValid(currentIndex)) {
        tabs[currentIndex]->SetHighLighted(true);
    }
}

void TabBarController::DisableTab(int index) {
    if (!IsValid(index)) {
        return;
    }
    // Disabling comes first. The other way round, a highlighted tab would announce Interactable
    // for a moment before NotInteractable.
    tabs[index]->SetInteractable(false);
    tabs[index]->SetHighLighted(false);
}

void TabBarController::SetInteractivityOfTab(int index, bool state) {
    if (const Ref<BaseTabItem> button = Checked(index, ReturningNull)) {
        button->SetInteractable(state);
        // A disabled tab stays in the strip unless it was added with hideIfEmpty.
        button->SetActive(state || !button->HideIfEmpty());
    }
}

void TabBarController::SetCounterOfTab(int index, std::optional<int> counter) {
    if (const Ref<BaseTabItem> button = Checked(index, ReturningNull)) {
        button->SetCounter(counter);
    }
}

bool TabBarController::GetnteractivityOfTab(int index) {
    const Ref<BaseTabItem> button = Checked(index, ReturningFalse);
    // An invalid index is logged and then reads as not interactable.
    return button && button->IsInteractable();
}

Ref<BaseTabItem> TabBarController::GetTabItem(int index) {
    return Checked(index, ReturningNull);
}

} // namespace Vexlin
