#include "features/trade/presentation/popups/TradePopups.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationManager.h"
#include "engine/controls/Button.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/trade/business/TradeManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/text/RatingStars.h"

namespace Vexlin::Trade {
namespace {

QString SignedInId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

Profile::ProfileViewModel OnlyId(const QString& id) {
    Profile::ProfileViewModel profile;
    profile.Id = id;
    return profile;
}

void Show(const AuthoredRef<SceneObject>& element, bool shown) {
    if (element) {
        element->SetActive(shown);
    }
}

template <class T>
void Show(const AuthoredRef<T>& element, bool shown) {
    if (element) {
        element->Object()->SetActive(shown);
    }
}

} // namespace

void InstantiateRateTradePopUp(const QString& tradeId, PopupCallback callback) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const Ref<RateTradePopup> popup =
        popups ? popups->InstantiateNamed<RateTradePopup>(RateTradePopup::PopupTemplate) : nullptr;
    if (popup) {
        popup->Initialize(tradeId, std::move(callback));
    } else {
        callback();
    }
}

void InstantiateCommentHistory(const TradeCommentModelPtr& comments,
                               OwnedCallback<TradeCommentModelPtr> callback) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const Ref<CommentHistoryPopupView> popup =
        popups ? popups->InstantiateNamed<CommentHistoryPopupView>(CommentHistoryPopupView::PopupTemplate)
               : nullptr;
    if (popup && comments) {
        popup->Initialize(comments, std::move(callback));
    }
}

// Rating.

void RateTradePopup::Initialize(QString id, PopupCallback callback) {
    tradeId = std::move(id);
    onDone = std::move(callback);
    stars->e_SetRatingInt.Add(this, &RateTradePopup::SetRating);
    stars->SetRating(DefaultRating);
    const QList<Ref<Button>> buttons = starButtons.Items();
    for (int index = 0; index < buttons.size(); ++index) {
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
    onDone();
    Close();
}

void RateTradePopup::Close() {
    if (!IsBeingDestroyed(Object())) {
        Destroy(Object());
    }
}

// The history's rows.

void TradeCommentView::SetProfileAvatars(const QString& leftProfileId, const QString& rightProfileId) {
    leftProfileView->SetProfile(OnlyId(leftProfileId), false);
    rightProfileView->SetProfile(OnlyId(rightProfileId), false);
}

void TradeCommentView::SetLeftActive(bool toActive) {
    Show(leftCommentText, toActive);
    Show(leftSentTime, toActive);
    Show(leftCommentImage, toActive);
    Show(leftProfileView, toActive);
    Show(rightCommentText, !toActive);
    Show(rightSentTime, !toActive);
    Show(rightCommentImage, !toActive);
    Show(rightProfileView, !toActive);
}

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

// The history.

void CommentHistoryPopupView::Awake() {
    backButton->Clicked.Add(this, &CommentHistoryPopupView::OnBack);
    addCommentButton->Clicked.Add(this, &CommentHistoryPopupView::OnAddComment);
    scrollView->CanAddCell.Add(this, &CommentHistoryPopupView::OnCanAddCell);
    scrollView->CellAdded.Add(this, &CommentHistoryPopupView::OnCellAdded);
}

void CommentHistoryPopupView::Initialize(TradeCommentModelPtr comments,
                                         OwnedCallback<TradeCommentModelPtr> onClose) {
    model = std::move(comments);
    closeCallback = std::move(onClose);
    ResetList();
}

void CommentHistoryPopupView::ResetList() {
    scrollView->Init(false, false, true);
}

void CommentHistoryPopupView::AddCell(int index) {
    scrollView->AddCell(index);
}

void CommentHistoryPopupView::AddLocalComment() {
    ResetList();
}

Ref<PullRefreshPanel> CommentHistoryPopupView::GetPullRefreshPanel() const {
    return refreshPanel;
}

Ref<RecycleScrollView> CommentHistoryPopupView::GetScrollRect() const {
    return scrollView;
}

void CommentHistoryPopupView::OnCanAddCell(int index) {
    if (model && index < model->TradeComments.size()) {
        AddCell(index);
    }
}

void CommentHistoryPopupView::OnCellAdded(const Ref<RecycleScrollCell>& cell, int index) {
    const Ref<TradeCommentView> row = cell ? cell->GetComponentInChildren<TradeCommentView>() : nullptr;
    if (!row || !model || index < 0 || index >= model->TradeComments.size()) {
        return;
    }
    const TradeCommentData& comment = model->TradeComments.at(index);
    row->SetProfileAvatars(SignedInId(), model->OtherUserId);
    const QString time = UIUtility::GetTimestampFromUtc(comment.CreateTime);
    if (comment.CommenterId == SignedInId()) {
        row->SetLeftCommentText(comment.Comment);
        row->SetLeftSentTime(time);
    } else {
        row->SetRightCommentText(comment.Comment);
        row->SetRightSentTime(time);
    }
}

void CommentHistoryPopupView::OnBack() {
    if (closed) {
        return;
    }
    closed = true;
    closeCallback(model);
    Destroy(Object());
}

void CommentHistoryPopupView::OnAddComment() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const auto authorization = AuthorizationManager::Instance();
    if (!popups) {
        return;
    }
    if (authorization && !authorization->HasWarnedCommentRules.Value()) {
        popups->InstantiateCommunityGuidelinesPopup(PopupCallback(this, [this] { OnAddComment(); }), {});
        return;
    }
    popups->InstantiateCommentEntry(
        I2Loc::Get("Trades/PLUS_TRADE_POST"),
        OwnedCallback<QString>(this, [this](const QString& text) { OnSubmit(text); }));
}

void CommentHistoryPopupView::OnSubmit(const QString& comment) {
    if (!model) {
        return;
    }
    AnalyticsManager::TrackEventMetadata("tradetable.post_comment",
                                         {{"trade_id", model->TradeId}, {"comments_minimized", QString()}});
    AnalyticsManager::TrackEvent("tradetable.post_comment");
    if (model->IsNewTrade) {
        TradeCommentData added;
        added.Comment = comment;
        added.CommenterId = SignedInId();
        added.CreateTime = Clock::UtcNow();
        if (model->TradeComments.isEmpty()) {
            model->TradeComments.append(added);
        } else {
            model->TradeComments.first() = added;
        }
        AddLocalComment();
        return;
    }
    PostComment(comment);
}

Task<> CommentHistoryPopupView::PostComment(QString comment) {
    const QString tradeId = model->TradeId;
    bool added = false;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        added = co_await TradeManager::Instance()->AddTradeCommentAsync(tradeId, comment);
    }
    if (!added) {
        co_return;
    }
    TradeCommentData posted;
    posted.Comment = comment;
    posted.CommenterId = SignedInId();
    posted.CreateTime = Clock::UtcNow();
    model->TradeComments.append(posted);
    AddCell(int(model->TradeComments.size()) - 1);
}

} // namespace Vexlin::Trade
