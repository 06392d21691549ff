#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/DateTime.h"
#include "features/feed/data/FeedService.h"
#include "ui/sortfilter/SortFilterData.h"

namespace Vexlin {
class Button;
class InputField;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Feed {

/// An in-screen comment composer: a title, a text with a character limit, a submit button that counts down
/// until the posting cool-down has passed, and a cancel button that clears the text.
class CommentEntryView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    QString CommentText() const;
    void SetCommentText(const QString& text);
    QString CommentTitle() const;
    void SetCommentTitle(const QString& title);
    void SetNextAvailableSubmitDate(DateTime date);
    void RefreshSubmitAvailability();
    void SetSubmitAvailability(bool canSubmit);
    void HandleCommentPopupCameIntoFocus();
    /// Only the last subscriber of each is called.
    void SetSubmitFeedButtonClicked(OwnedCallback<> handler);
    void SetCancelFeedButtonClicked(OwnedCallback<> handler);
    void OnClickEither();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountDown();

    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, submitButton);
    AUTHORED_REQUIRED(TextItem, submitText);
    AUTHORED_REQUIRED(InputField, messagePostInputField);
    AUTHORED_REQUIRED(TextItem, characterLimitText);
    AUTHORED_REQUIRED(TextItem, titlePostInputField);

    DateTime nextAvailableSubmitDate = DateTime::MinValue();
    Routine submitAvailabilityCountdown;
    OwnedCallback<> onSubmit;
    OwnedCallback<> onCancel;
};

/// The feed's sort and filter choice: its button opens the sort-and-filter popup with the feed's three sorts
/// and two filters, and an accepted change goes to the feed.
class FeedSortFilterController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using SortType = FeedService::CommentSortType;
    using FilterType = FeedService::CommentFilterType;

    using Component::Component;

    Event<SortType, std::optional<QList<FilterType>>> OnFeedSortFilterChanged;

    void Show();
    void Hide();
    void OpenSortFilterMenu();
    void OnAcceptSortFilter(const std::shared_ptr<SortFilter::SortFilterData>& data, bool unchanged);

    SortType CurrentSortType = SortType::NEWEST;
    std::optional<QList<FilterType>> CurrentFilterTypes;

    static QString FilterTerm(FilterType type);
    static QString SortTerm(SortType type);

protected:
    void Awake() override;

private:
    AUTHORED_REF(Button, filterButton);
};

} // namespace Vexlin::Feed
