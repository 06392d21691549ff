/*
 * Runs two controls of the comment panel: a composer whose submit button is locked until a given
 * date, and a sort and filter choice made in a popup. The composer does not send anything itself;
 * it calls the handler last set by its owner, who can read the text from it. Owners must set the
 * submit handler after each enabling, because disabling drops both handlers. The sort and filter
 * part keeps the accepted choice, preselects it when the menu opens again and raises one event per
 * change.
 */
#include "features/feed/presentation/panel/CommentEntryView.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/InputField.h"
#include "engine/text/EnumNames.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "ui/popups/PopupManager.h"
#include "ui/sortfilter/SortFilterData.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Feed {

// The composer.

void CommentEntryView::Awake() {
    // 200 characters apply when the configuration has no value; the label and the field take the
    // same limit.
    const int limit = ConfigManager::Get<int>(ConfigSection::UI, "CommentCharacterLimit", 200);
    characterLimitText->SetText(I2Loc::Get("Social/COMMENT_CHARACTER_LIMIT", {limit}));
    messagePostInputField->SetCharacterLimit(limit);
    submitButton->Clicked.Add(this, [this] {
        if (onSubmit) {
            onSubmit();
        }
    });
    cancelButton->Clicked.Add(this, [this] {
        if (onCancel) {
            onCancel();
        }
    });
    RefreshSubmitAvailability();
}

// Clearing the text is the default for cancel; an owner with its own cancel handler has to set it
// after this runs.
void CommentEntryView::OnEnable() {
    SetCancelFeedButtonClicked({this, &CommentEntryView::OnClickEither});
}

void CommentEntryView::OnDisable() {
    onSubmit = {};
    onCancel = {};
}

QString CommentEntryView::CommentText() const {
    return messagePostInputField->GetText();
}

void CommentEntryView::SetCommentText(const QString& text) {
    messagePostInputField->SetText(text);
    messagePostInputField->MoveCaretToEnd();
}

QString CommentEntryView::CommentTitle() const {
    return titlePostInputField->Text();
}

void CommentEntryView::SetCommentTitle(const QString& title) {
    titlePostInputField->SetText(title);
}

void CommentEntryView::SetNextAvailableSubmitDate(DateTime date) {
    nextAvailableSubmitDate = date;
    RefreshSubmitAvailability();
}

// Stops the running countdown first, so that an old one cannot write its time over the label or
// unlock the button early. The initial date is the minimum, so submitting is open until a date is
// set.
void CommentEntryView::RefreshSubmitAvailability() {
    submitAvailabilityCountdown.Stop();
    if (Clock::UtcNow() >= nextAvailableSubmitDate) {
        SetSubmitAvailability(true);
        return;
    }
    SetSubmitAvailability(false);
    submitAvailabilityCountdown = CountDown();
}

// Looks at the clock again every second instead of counting steps, so late wake-ups do not add up.
// With 2.5 seconds left it writes the label three times and unlocks after about 3 seconds.
Routine CommentEntryView::CountDown() {
    while (Clock::UtcNow() < nextAvailableSubmitDate) {
        submitText->SetText(UIUtility::FormatTimeDisplay(nextAvailableSubmitDate - Clock::UtcNow()));
        co_await Delay(1s);
    }
    SetSubmitAvailability(true);
}

// The label is emptied when locked, leaving room for the countdown's time.
void CommentEntryView::SetSubmitAvailability(bool canSubmit) {
    submitButton->SetInteractable(canSubmit);
    submitText->SetText(canSubmit ? I2Loc::Get("Social/Post") : QString());
}

void CommentEntryView::HandleCommentPopupCameIntoFocus() {
    messagePostInputField->MoveCaretToEnd();
}

void CommentEntryView::SetSubmitFeedButtonClicked(OwnedCallback<> handler) {
    onSubmit = std::move(handler);
}

void CommentEntryView::SetCancelFeedButtonClicked(OwnedCallback<> handler) {
    onCancel = std::move(handler);
}

void CommentEntryView::OnClickEither() {
    SetCommentText(QString());
}

// The sort and filter button.

QString FeedSortFilterController::FilterTerm(FilterType type) {
    switch (type) {
    case FilterType::FOLLOWED_USERS:
        return "Feed/USERS_FOLLOW";
    case FilterType::ADMINS:
        return "Feed/ADMINS";
    }
    return {};
}

QString FeedSortFilterController::SortTerm(SortType type) {
    switch (type) {
    case SortType::OLDEST:
        return "Common/OLDEST";
    case SortType::NEWEST:
        return "Common/NEWEST";
    case SortType::MOST_LIKED:
        return "Feed/MOST_LIKES";
    }
    return {};
}

void FeedSortFilterController::Awake() {
    // Without a button of its own, the menu opens only when its owner asks.
    if (filterButton) {
        filterButton->Clicked.Add(this, &FeedSortFilterController::OpenSortFilterMenu);
    }
}

void FeedSortFilterController::Show() {
    filterButton.SetActive(true);
}

void FeedSortFilterController::Hide() {
    filterButton.SetActive(false);
}

void FeedSortFilterController::OpenSortFilterMenu() {
    auto data = std::make_shared<SortFilter::SortFilterData>();
    // No choice yet counts as an empty list, so no filter is ticked.
    const QList<FilterType> active = CurrentFilterTypes.value_or(QList<FilterType>());
    for (const FilterType type : {FilterType::FOLLOWED_USERS, FilterType::ADMINS}) {
        const QString term = FilterTerm(type);
        data->AddFilter(int(type), 0, term.isEmpty() ? EnumName(type) : I2Loc::Get(term),
                        active.contains(type));
    }
    for (const SortType type : {SortType::NEWEST, SortType::OLDEST, SortType::MOST_LIKED}) {
        const QString term = SortTerm(type);
        data->AddSort(int(type), term.isEmpty() ? EnumName(type) : I2Loc::Get(term), type == CurrentSortType);
    }
    PopupManager::Instance()->InstantiateSortFilterPopup(
        data, {this, &FeedSortFilterController::OnAcceptSortFilter});
}

void FeedSortFilterController::OnAcceptSortFilter(const std::shared_ptr<SortFilter::SortFilterData>& data,
                                                  bool unchanged) {
    if (unchanged || !data) {
        return;
    }
    // The choice is stored before the event, so handlers that read these fields see the new
    // values.
    CurrentFilterTypes = data->GetFilterKeys<FilterType>();
    CurrentSortType = data->GetSortKey<SortType>();
    OnFeedSortFilterChanged.Raise(CurrentSortType, CurrentFilterTypes);
}

} // namespace Vexlin::Feed
