/*
 * Turns the input of a user list's controls into events and writes texts and states to its
 * widgets, without holding any list data. Awake wires the controls, skipping the optional ones a
 * scene leaves out. After that the widgets change through the setters, which pick their texts by
 * list type. Showing and hiding the search bar also raise an event, so listeners can follow its
 * state.
 */
#include "features/profile/presentation/follow/ProfileFollowView.h"

#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/widgets/buttons/HighlightToggle.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Profile {

void ProfileFollowView::Awake() {
    searchBar->OnValueChanged.Add(this, [this](const QString& text) { OnSearchBarValueChanged.Raise(text); });
    searchBar->OnSubmitted.Add(this, &ProfileFollowView::OnSubmit);
    searchBar->OnSearchCleared.Add(this, [this] { OnSearchCleared.Raise(); });
    if (onlineOnlyToggle) {
        onlineOnlyToggle->ValueChanged.Add(this, [this](bool isOn) { OnOnlineToggle.Raise(isOn); });
    }
    // A scene may use the plain button, the presenter or both; either one ends in the same event,
    // so listeners need not know which is there.
    if (sortFilterButton) {
        sortFilterButton->Clicked.Add(this, &ProfileFollowView::RaiseSortFilter);
    }
    if (sortFilterButtonPresenter) {
        sortFilterButtonPresenter->OnClick.Add(this, &ProfileFollowView::RaiseSortFilter);
    }
}

// Both partner searches share one text. The default answers with the text of the blocked list, so
// a new list type needs its own case here to say anything else.
QString ProfileFollowView::NotFollowingKey(ListType listType) {
    switch (listType) {
    case ListType::Following:
        return "Social/NO_FOLLOWING";
    case ListType::Followers:
        return "Social/NO_FOLLOWERS";
    case ListType::Likers:
        return "Social/NO_LIKERS";
    case ListType::Traders:
    case ListType::TradePartners:
        return "Trades/NO_PARTNERS_FOUND";
    default:
        return "Social/NO_IGNORED";
    }
}

// Unlike the texts for an empty list, the search for new users has its own title here. The default
// is again the blocked list.
QString ProfileFollowView::FollowTextKey(ListType listType) {
    switch (listType) {
    case ListType::Following:
        return "Social/Following";
    case ListType::Followers:
        return "Social/FOLLOWERS";
    case ListType::FindNewUsers:
        return "Social/SEARCH_FOR_USERS";
    case ListType::Likers:
        return "Social/LIKERS";
    case ListType::Traders:
    case ListType::TradePartners:
        return "Social/SELECT_TRADE_PARTNER";
    default:
        return "Common/BLOCKED_USERS";
    }
}

void ProfileFollowView::SetNotFollowingText(bool active, ListType listType) {
    notFollowingText->SetActive(active);
    // The text is looked up only when it is about to show; with `active` false the list type plays
    // no part and the old words stay in the hidden item.
    if (active) {
        notFollowingText->SetText(I2Loc::Get(NotFollowingKey(listType)));
    }
}

void ProfileFollowView::SetMoreCharactersNeededText(bool active, int count) {
    moreCharsNeededText->SetActive(active);
    if (active) {
        moreCharsNeededText->SetText(I2Loc::Get("Social/MORE_CHARACTERS", {QString::number(count)}));
    }
}

void ProfileFollowView::SetNoUsersFoundText(bool active) {
    noUsersFoundText->SetActive(active);
}

void ProfileFollowView::SetOnlineOnlyToggleActive(bool active) {
    onlineOnlyToggle.SetActive(active);
    // The title makes room on the left while the toggle shows and returns to the centre without
    // it. Where the trade improvements are off for the bundle, the authored alignment stays.
    if (followText && GameConfig::HasTradeImprovementsFor(GameConfig::Bundle())) {
        followText->SetHorizontalAlignment(active ? TextItem::AlignLeft : TextItem::AlignHCenter);
    }
}

void ProfileFollowView::SetFollowText(ListType listType) {
    followText.SetText(I2Loc::Get(FollowTextKey(listType)));
}

void ProfileFollowView::ShowSearchBarObject(bool shown) {
    // With a root authored, only the root is switched and the search bar's own active state is
    // left alone.
    if (searchBarRoot) {
        searchBarRoot->SetActive(shown);
    } else {
        searchBar->SetActive(shown);
    }
}

void ProfileFollowView::ShowSearchBar(const QString& placeholderText) {
    ShowSearchBarObject(true);
    searchBarPlaceHolderText->SetText(placeholderText);
    // Raised last, so a listener finds the bar already visible and its placeholder set.
    OnSearchBarStateChanged.Raise(true);
}

void ProfileFollowView::HideSearchBar() {
    ShowSearchBarObject(false);
    // This text answers a search, so it goes with the bar; otherwise it could stay on screen over
    // a list that nobody searched.
    SetNoUsersFoundText(false);
    OnSearchBarStateChanged.Raise(false);
}

void ProfileFollowView::SetFilterHighlightState(bool interactable, bool highlight) {
    if (filterHighlight) {
        filterHighlight->SetHighlightState(highlight);
    }
    sortFilterButton.SetInteractable(interactable);
    if (sortFilterButtonPresenter) {
        sortFilterButtonPresenter->SetInteractable(interactable);
        sortFilterButtonPresenter->SetHighlighted(highlight);
    }
}

void ProfileFollowView::SetLoadingScreen(bool active) {
    if (active) {
        followLoadingScreen->ShowDefault(true);
    } else {
        followLoadingScreen->Hide();
    }
}

} // namespace Vexlin::Profile
