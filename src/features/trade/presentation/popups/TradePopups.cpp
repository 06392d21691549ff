/*
 * Runs two trade popups: one that rates a finished trade and one that shows its comment thread.
 * The rating popup sends the chosen stars and closes once the server accepts them, or on cancel.
 * In the history, the controller owns the thread and the view wraps the scroll list: the list asks
 * for an index, the controller answers from the thread, and the cell made is then filled with that
 * comment. Pulling to refresh replaces the thread, adding a comment extends it, and closing hands
 * the current one back to the opener.
 */
#include "features/trade/presentation/popups/TradePopups.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/comments/TradeCommentEntry.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/text/RatingStars.h"

namespace Vexlin::Trade {
namespace {

// Empty when there is no profile manager, so callers that compare ids must rule out the empty one
// first.
QString SignedInId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

// A profile with nothing but its id set, enough for a row whose model holds ids and no loaded
// profiles.
Profile::ProfileViewModel OnlyId(const QString& id) {
    Profile::ProfileViewModel profile;
    profile.Id = id;
    return profile;
}

} // namespace

void InstantiateRateTradePopUp(const QString& tradeId, PopupCallback callback) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const Ref<RateTradePopup> popup =
        popups ? popups->InstantiateNamed<RateTradePopup>(RateTradePopup::PopupTemplate) : nullptr;
    if (popup) {
        popup->Initialize(tradeId, std::move(callback));
    } else {
        // Without a popup nobody could confirm or cancel, so the callback runs at once and the
        // caller's flow goes on.
        callback();
    }
}

void InstantiateCommentHistory(const TradeCommentModelPtr& comments,
                               OwnedCallback<TradeCommentModelPtr> callback) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const Ref<CommentHistoryPopupController> popup =
        popups ? popups->InstantiateNamed<CommentHistoryPopupController>(
                     CommentHistoryPopupController::PopupTemplate)
               : nullptr;
    if (popup && comments) {
        popup->Init(comments, std::move(callback));
    }
}

// Rating.

void RateTradePopup::Initialize(QString id, PopupCallback callback) {
    tradeId = std::move(id);
    onDone = std::move(callback);
    // Subscribed before the default is set, so a rating the stars report while taking it is not
    // missed.
    stars->e_SetRatingInt.Add(this, &RateTradePopup::SetRating);
    stars->SetRating(DefaultRating);
    const QList<Ref<Button>> buttons = starButtons.Items();
    for (int index = 0; index < buttons.size(); ++index) {
        // An empty slot is skipped but still counts: the button at index 2 gives 3 stars whether
        // or not those before it exist.
        if (buttons[index]) {
            buttons[index]->Clicked.Add(this, [this, index] { stars->SetRating(index + 1); });
        }
    }
    confirmButton->Clicked.Add(this, [this] { SendRatingToServer(); });
    cancelButton->Clicked.Add(this, &RateTradePopup::OnCancelClicked);
}

Task<> RateTradePopup::SendRatingToServer() {
    // A second tap while the rating is on its way sends nothing more.
    if (sending) {
        co_return;
    }
    sending = true;
    const bool rated = co_await TradeManager::Instance()->RateTradeAsync(tradeId, rating);
    sending = false;
    // On failure the popup stays open and the callback waits. The flag is already cleared, so
    // confirm can be tapped again.
    if (!rated) {
        co_return;
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->ShowPassive(I2Loc::Get("Trades/Trader Rated"));
    }
    onDone();
    Close();
}

void RateTradePopup::OnCancelClicked() {
    // The same callback runs after a rating and after a cancel, with no argument to tell them
    // apart.
    onDone();
    Close();
}

void RateTradePopup::Close() {
    // The callback runs just before this and may already have destroyed the popup; destroying it
    // twice is avoided.
    if (!IsBeingDestroyed(Object())) {
        Destroy(Object());
    }
}

// The history's rows.

void TradeCommentView::SetProfileAvatars(const QString& leftProfileId, const QString& rightProfileId) {
    leftProfileView->SetProfile(OnlyId(leftProfileId), false);
    rightProfileView->SetProfile(OnlyId(rightProfileId), false);
}

// Switches both sides together, because a recycled cell may last have shown a comment on the other
// side.
void TradeCommentView::SetLeftActive(bool toActive) {
    leftCommentText.SetActive(toActive);
    leftSentTime.SetActive(toActive);
    leftCommentImage.SetActive(toActive);
    leftProfileView.SetActive(toActive);
    rightCommentText.SetActive(!toActive);
    rightSentTime.SetActive(!toActive);
    rightCommentImage.SetActive(!toActive);
    rightProfileView.SetActive(!toActive);
}

// Setting the text also picks the side. The sent time setters do not, so a row needs its comment
// text set for the right side to show.
void TradeCommentView::SetLeftCommentText(const QString& text) {
    SetLeftActive(true);
    leftCommentText->SetText(text);
}

void TradeCommentView::SetRightCommentText(const QString& text) {
    SetLeftActive(false);
    rightCommentText->SetText(text);
}

void TradeCommentView::SetLeftSentTime(const QString& text) {
    leftSentTime->SetText(text);
}

void TradeCommentView::SetRightSentTime(const QString& text) {
    rightSentTime->SetText(text);
}

// The history's look.

void CommentHistoryPopupView::Initialize() {
    // Starts the list over. Rows are not passed in here: they come through the CanAddCell event,
    // which the controller answers with AddCell.
    scrollView->Init(false, false, true);
}

void CommentHistoryPopupView::AddCell(int index) {
    scrollView->AddCell(index);
}

void CommentHistoryPopupView::AddLocalComment() {
    // Rebuilds the whole list, which suits a comment replaced in place: the number of rows stays
    // the same, so there is no cell to add.
    Initialize();
}

Ref<SceneObject> CommentHistoryPopupView::GetContentParent() const {
    return contentParent;
}

Ref<PullRefreshPanel> CommentHistoryPopupView::GetPullRefreshPanel() const {
    return refreshPanel;
}

Ref<RecycleScrollView> CommentHistoryPopupView::GetScrollRect() const {
    return scrollView;
}

Event<>& CommentHistoryPopupView::AddButtonEvent() {
    // This is the back button's click, despite the name; the controller closes the popup on it.
    return backButton->Clicked;
}

Event<>& CommentHistoryPopupView::AddCommentButtonEvent() {
    return addCommentButton->Clicked;
}

Event<int>& CommentHistoryPopupView::OnCanAddCellEvent() {
    return scrollView->CanAddCell;
}

Event<Ref<RecycleScrollCell>, int>& CommentHistoryPopupView::OnCellAddedEvent() {
    return scrollView->CellAdded;
}

Event<Ref<RecycleScrollCell>, int>& CommentHistoryPopupView::OnCellRemovedEvent() {
    return scrollView->CellRemoved;
}

// The history.

void CommentHistoryPopupController::Init(TradeCommentModelPtr commentModel,
                                         OwnedCallback<TradeCommentModelPtr> callback) {
    model = std::move(commentModel);
    OnCloseAction = std::move(callback);
    // Wired before the view is initialized, so requests for cells raised while the list starts
    // find their handler, and the model is already set for them.
    Wire();
    view->Initialize();
}

void CommentHistoryPopupController::Wire() {
    // Init may run again with another thread; subscribing twice would add every row and open the
    // comment entry twice.
    if (std::exchange(wired, true)) {
        return;
    }
    view->AddButtonEvent().Add(this, &CommentHistoryPopupController::ExitPopup);
    view->AddCommentButtonEvent().Add(this, &CommentHistoryPopupController::ShowAddCommentPopup);
    view->OnCanAddCellEvent().Add(this, &CommentHistoryPopupController::OnCanAddCell);
    view->OnCellAddedEvent().Add(this, &CommentHistoryPopupController::OnCellAdded);
    view->GetPullRefreshPanel()->OnRefresh.Add(this, [this] { Refresh(); });
}

Ref<RecycleScrollView> CommentHistoryPopupController::GetScrollRectFromView() const {
    return view->GetScrollRect();
}

Task<> CommentHistoryPopupController::Refresh() {
    const Ref<PullRefreshPanel> panel = view->GetPullRefreshPanel();
    // A new trade has no thread to fetch, so its local comment is kept. The panel is reset on this
    // path too, or it would stay in its pulled state.
    if (!model || model->IsNewTrade) {
        panel->Reset();
        co_return;
    }
    TradeCommentModelPtr fetched;
    {
        // The guard lives only in this block, so the loading screen is released before the panel
        // is reset and the rows are rebuilt.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        fetched = co_await TradeManager::Instance()->GetTradeComments(model->TradeId);
    }
    panel->Reset();
    // A failed fetch leaves the old thread and its rows as they were.
    if (!fetched) {
        co_return;
    }
    model = std::move(fetched);
    // The thread just fetched is what the user pulled for: the rows are built from it at once.
    view->Initialize();
}

void CommentHistoryPopupController::OnCanAddCell(int index) {
    // Staying silent is what ends the list: with 3 comments, indices 0 to 2 get a cell and index 3
    // gets none.
    if (model && index >= 0 && index < model->TradeComments.size()) {
        view->AddCell(index);
    }
}

void CommentHistoryPopupController::OnCellAdded(const Ref<RecycleScrollCell>& cell, int index) {
    const Ref<TradeCommentView> row = cell ? cell->GetComponentInChildren<TradeCommentView>() : nullptr;
    // The index is checked again, since a refresh can put a shorter thread in place between the
    // request and the cell.
    if (!row || !model || index < 0 || index >= model->TradeComments.size()) {
        return;
    }
    const TradeCommentData& comment = model->TradeComments.at(index);
    const QString me = SignedInId();
    row->SetProfileAvatars(me, model->OtherUserId);
    const QString time = UIUtility::GetTimestampFromUtc(comment.CreateTime);
    // The user's own comments go left and all others right. Without the empty check, a comment
    // lacking a commenter id would count as the user's own when nobody is signed in.
    if (!me.isEmpty() && comment.CommenterId == me) {
        row->SetLeftCommentText(comment.Comment);
        row->SetLeftSentTime(time);
    } else {
        row->SetRightCommentText(comment.Comment);
        row->SetRightSentTime(time);
    }
}

void CommentHistoryPopupController::ExitPopup() {
    // A second tap on back must not run the close callback or destroy the popup again.
    if (std::exchange(closed, true)) {
        return;
    }
    // Hands over the thread as it stands now, including comments added here or a refreshed copy,
    // which need not be the object passed to Init.
    OnCloseAction(model);
    Destroy(Object());
}

void CommentHistoryPopupController::ShowAddCommentPopup() {
    ShowAddTradeCommentPopup(this, [this](const QString& text) { OnSubmitPost(text); });
}

void CommentHistoryPopupController::OnSubmitPost(const QString& comment) {
    if (!model) {
        return;
    }
    // A new trade's comment stays in the model and reaches the opener on close; an existing
    // trade's comment goes to the server first.
    if (model->IsNewTrade) {
        AddCommentLocally(comment);
    } else {
        PostComment(comment);
    }
    // The post above is not awaited, so these events record that a comment was submitted, not that
    // the server took it.
    AnalyticsManager::TrackEventMetadata("tradetable.post_comment",
                                         {{"trade_id", model->TradeId}, {"comments_minimized", QString()}});
    AnalyticsManager::TrackEvent("tradetable.post_comment");
}

// The text is taken by value because the coroutine outlives the caller's reference while it waits.
// The row appears only after the server accepts the comment.
Task<> CommentHistoryPopupController::PostComment(QString comment) {
    if (co_await PostTradeComment(model->TradeId, comment)) {
        AddCommentLocally(comment);
    }
}

// Needs a model; OnSubmitPost has checked for one before either route leads here.
void CommentHistoryPopupController::AddCommentLocally(const QString& comment) {
    TradeCommentData added;
    added.Comment = comment;
    added.CommenterId = SignedInId();
    added.CreateTime = Clock::UtcNow();
    // A trade not yet sent carries one comment at most: a new one takes its place.
    if (model->IsNewTrade && !model->TradeComments.isEmpty()) {
        model->TradeComments.first() = added;
        view->AddLocalComment();
        return;
    }
    model->TradeComments.append(added);
    // The list takes a row next to those it holds; one scrolled away from the end asks for it on its way.
    const int last = int(model->TradeComments.size()) - 1;
    // With no visible rows 0 stands in for the last index, so the first comment of an empty
    // thread, at index 0, gets its cell at once.
    const std::optional<ItemIndexRange> shown = view->GetScrollRect()->VisibleItemIndices();
    if ((shown ? shown->Last : 0) == last) {
        view->AddCell(last);
    }
}

} // namespace Vexlin::Trade
