/*
 * Shows a profile's two title slots as an overview and lets the user change one at a time on a
 * wheel. Tapping a slot sets the current slot, hides the overview and fills the wheel from that
 * slot's list; cells get their titles as they are added. A tap on a cell, or GetCurrentSelection,
 * ends in OnItemClicked, which stores the choice, returns to the overview and raises
 * SelectionUpdated. The current slot is shared by all wheel steps, so it must be set before the
 * wheel is filled.
 */
#include "features/customization/presentation/titles/UserTitleSelectionView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/scroll/WheelPicker.h"

namespace Vexlin::Customization {
namespace {

// False both for a null pointer and for the none choice, neither of which can be locked.
bool IsReal(const UserTitleDefinitionPtr& title) {
    return title && !title->IsTitleNull();
}

QString MenuOf(UserTitleSlot slot) {
    return slot == UserTitleSlot::UserTitle1 ? "user_title1" : "user_title2";
}

} // namespace

void UserTitleSelectionView::Awake() {
    scrollView->CellAdded.Add(this, &UserTitleSelectionView::OnCellAdded);
    scrollView->CellRemoved.Add(this, &UserTitleSelectionView::OnCellRemoved);
    title1->Clicked.Add(this, [this] { OnUserTitleTypeSelected(UserTitleSlot::UserTitle1); });
    title2->Clicked.Add(this, [this] { OnUserTitleTypeSelected(UserTitleSlot::UserTitle2); });
}

// Returns to the overview when disabled, so the wheel is not left open for the next showing and
// listeners hear that it has closed.
void UserTitleSelectionView::OnDisable() {
    ToggleViews(true);
}

const UserTitles& UserTitleSelectionView::ListOf(UserTitleSlot slot) const {
    return slot == UserTitleSlot::UserTitle1 ? userTitle1Definitions : userTitle2Definitions;
}

void UserTitleSelectionView::Init(const ProfileCustomizationPtr& customization, UserTitles title1List,
                                  UserTitles title2List) {
    profileCustomization = customization;
    userTitle1Definitions = std::move(title1List);
    userTitle2Definitions = std::move(title2List);
    ToggleViews(true);
    const UserTitleDefinitionPtr first = customization ? customization->UserTitle1Definition : nullptr;
    const UserTitleDefinitionPtr second = customization ? customization->UserTitle2Definition : nullptr;
    // A slot without a stored title starts on the first entry of its list, or on null if the list
    // is empty, which ShowSlot writes as the localized none text.
    initialUserTitle1 = first ? first : userTitle1Definitions.value(0);
    initialUserTitle2 = second ? second : userTitle2Definitions.value(0);
    ShowSlot(UserTitleSlot::UserTitle1, initialUserTitle1);
    ShowSlot(UserTitleSlot::UserTitle2, initialUserTitle2);
}

void UserTitleSelectionView::ShowSlot(UserTitleSlot slot, const UserTitleDefinitionPtr& title) {
    const Ref<TextItem> label = slot == UserTitleSlot::UserTitle1 ? title1Text.GetRef() : title2Text.GetRef();
    if (label) {
        label->SetText(title ? title->Title() : I2Loc::Get("Common/None"));
    }
}

bool UserTitleSelectionView::WheelActive() const {
    return wheelRoot->IsActive();
}

// The overview and the wheel are never switched on together. Listeners get true for the overview
// and false for the wheel.
void UserTitleSelectionView::ToggleViews(bool showOverview) {
    userTitleSelection.SetActive(showOverview);
    titleSubHead.SetActive(!showOverview);
    wheelRoot->SetActive(!showOverview);
    OnSelectionView.Raise(showOverview);
}

void UserTitleSelectionView::SetSelectionViewTitle(UserTitleSlot slot) {
    titleSubHead->SetText(
        I2Loc::Get(slot == UserTitleSlot::UserTitle1 ? "ProfileMenu/TITLE_1" : "ProfileMenu/TITLE_2"));
}

void UserTitleSelectionView::OnUserTitleTypeSelected(UserTitleSlot slot) {
    currentUserTitleSlot = slot;
    ToggleViews(false);
    SetSelectionViewTitle(slot);
    AnalyticsManager::TrackEvent(MenuOf(slot) + "_menu.select");
    const UserTitles& titles = ListOf(slot);
    const UserTitleDefinitionPtr& initial =
        slot == UserTitleSlot::UserTitle1 ? initialUserTitle1 : initialUserTitle2;
    // The wheel opens on the slot's present title, matched by its text: with None, Brave and Swift
    // in the list and Swift set, start is 2. Without a match it stays 0.
    int start = 0;
    for (int index = 0; index < titles.size(); ++index) {
        if (titles[index] && initial && titles[index]->Title() == initial->Title()) {
            start = index;
            break;
        }
    }
    scrollView->Clear();
    scrollView->Init(static_cast<int>(titles.size()), start, true, false);
}

// Null, the none choice and titles that need no unlocking are always open. For the others the
// customization decides, slot by slot, and without one they count as locked.
bool UserTitleSelectionView::IsUnlocked(const UserTitleDefinitionPtr& title, UserTitleSlot slot) const {
    if (!IsReal(title) || !title->RequiresUnlock()) {
        return true;
    }
    if (!profileCustomization) {
        return false;
    }
    return slot == UserTitleSlot::UserTitle1 ? profileCustomization->IsUserTitle1Unlocked(title->Id())
                                             : profileCustomization->IsUserTitle2Unlocked(title->Id());
}

void UserTitleSelectionView::OnCellAdded(const Ref<SnapScrollCell>& cell, int index) {
    if (!cell) {
        return;
    }
    const UserTitleDefinitionPtr title = ListOf(currentUserTitleSlot).value(index);
    const bool unlocked = IsUnlocked(title, currentUserTitleSlot);
    if (const Ref<TextItem> label = cell->GetComponentInChildren<TextItem>()) {
        const bool riddle = IsReal(title) && title->IsUnknown() && !unlocked;
        label->SetText(riddle ? QString(UNKNOWN) : title ? title->Title() : QString());
    }
    // A locked title is disabled only if it is also marked disabled or unknown. Other locked
    // titles look enabled, but OnItemClicked ignores a tap on them.
    cell->SetIsDisabled(IsReal(title) && !unlocked && (title->IsDisabled() || title->IsUnknown()));
    if (const Ref<UserTitleSelectionItem> item = cell->GetComponentInChildren<UserTitleSelectionItem>()) {
        item->Init(title, currentUserTitleSlot);
        // Old handlers are cleared first, since a cell that is added again would otherwise report
        // one tap several times.
        item->OnItemClicked.Clear();
        item->OnItemClicked.Add(this, &UserTitleSelectionView::OnItemClicked);
    }
}

void UserTitleSelectionView::OnCellRemoved(const Ref<SnapScrollCell>& cell, int) {
    if (const Ref<UserTitleSelectionItem> item =
            cell ? cell->GetComponentInChildren<UserTitleSelectionItem>() : nullptr) {
        item->OnItemClicked.RemoveAll(this);
    }
}

void UserTitleSelectionView::GetCurrentSelection() {
    if (!WheelActive()) {
        return;
    }
    // An index outside the list gives a null title, which OnItemClicked accepts.
    OnItemClicked(ListOf(currentUserTitleSlot).value(scrollView->CurrentIndex()), currentUserTitleSlot);
}

void UserTitleSelectionView::OnItemClicked(const UserTitleDefinitionPtr& title, UserTitleSlot slot) {
    // A locked title is ignored and the wheel stays open.
    if (IsReal(title) && !IsUnlocked(title, slot)) {
        return;
    }
    AnalyticsManager::TrackEvent(MenuOf(slot) + "_menu_closed");
    // For a null title the overview falls back to the first entry of the list, while the event
    // below still carries null.
    const UserTitleDefinitionPtr shown = title ? title : ListOf(slot).value(0);
    if (slot == UserTitleSlot::UserTitle1) {
        selectedUserTitle1 = title;
        initialUserTitle1 = shown;
    } else {
        selectedUserTitle2 = title;
        initialUserTitle2 = shown;
    }
    ShowSlot(slot, shown);
    // The wheel closes before the choice is announced, so listeners to SelectionUpdated already
    // find WheelActive false.
    ToggleViews(true);
    SelectionUpdated.Raise(title, slot);
}

} // namespace Vexlin::Customization
