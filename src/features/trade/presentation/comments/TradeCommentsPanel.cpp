/*
 * Shows a trade's comments in a recycling scroll list, with an optional post as the last cell, and
 * lets the user add one. Init stores the model and refreshes; the scroll view then asks for cells
 * by index, and each is filled from the model through GetCommentData. A submitted comment goes
 * straight into the model of a new trade, or to the server first for an existing one, and then the
 * list is rebuilt and CommentsUpdated raised. The time of the last submission is kept in the
 * player preferences and delays the next one.
 */
#include "features/trade/presentation/comments/TradeCommentsPanel.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/trade/presentation/comments/TradeCommentEntry.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/enhanceables/EnhanceableSwitch.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin::Trade {
namespace {

QString SignedInId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

// One record for all panels, made on first use. Before any comment was recorded it reads as the
// minimum time, which leaves the next comment without a wait.
PlayerPrefRecord<DateTime>& LastCommentPost() {
    static PlayerPrefRecord<DateTime> record(TradeCommentsPanel::LAST_TRADE_COMMENT_POST,
                                             DateTime::MinValue());
    return record;
}

} // namespace

void TradeCommentBubble::SetProfile(const Profile::ProfileViewModel& profile) {
    if (profileView) {
        profileView->SetProfile(profile, false);
    }
}

void TradeCommentBubble::SetComment(const QString& comment) {
    commentText.SetText(comment);
}

void TradeCommentBubble::SetTime(const QString& time) {
    timeText.SetText(time);
}

void TradeCommentItem::Init(const std::optional<TradeCommentData>& commentData, bool isPost,
                            const QString& remoteStatus) {
    if (!commentData) {
        EngineLog::Error("Comment data is null!");
        return;
    }
    const bool mine = commentData->CommenterId == SignedInId();
    // Exactly one of the three views is switched on. Being the post outranks being the user's own,
    // so the user's own post still uses the post view.
    postCommentView->Object()->SetActive(isPost);
    localCommentView->Object()->SetActive(mine && !isPost);
    remoteCommentView->Object()->SetActive(!mine && !isPost);
    const Ref<TradeCommentBubble> shown = isPost ? postCommentView
                                          : mine ? localCommentView
                                                 : remoteCommentView;
    if (!shown) {
        return;
    }
    // The author carries just an id, plus the status for somebody else's comment; the other fields
    // keep their defaults.
    Profile::ProfileViewModel author;
    author.Id = commentData->CommenterId;
    if (!mine) {
        author.Status = remoteStatus;
    }
    shown->SetProfile(author);
    shown->SetComment(commentData->Comment);
    shown->SetTime(UIUtility::GetTimestampFromUtc(commentData->CreateTime));
}

// Has to run before the first Init, since the list gets its cells through the handlers hooked up
// here.
void TradeCommentsPanel::Awake() {
    scrollView->CanAddCell.Add(this, &TradeCommentsPanel::OnCanAddCell);
    scrollView->CellAdded.Add(this, &TradeCommentsPanel::OnCellAdded);
    enhanceablePanel->OnMinimize.Add(this, &TradeCommentsPanel::OnMinimize);
    enhanceablePanel->OnMaximize.Add(this, &TradeCommentsPanel::OnMaximize);
    if (addCommentButton) {
        addCommentButton->Clicked.Add(this, &TradeCommentsPanel::ShowAddCommentPopup);
    }
}

void TradeCommentsPanel::Init(TradeCommentModelPtr commentModel, std::optional<TradeCommentData> postComment,
                              QString remoteStatus) {
    model = std::move(commentModel);
    post = std::move(postComment);
    remoteProfileStatus = std::move(remoteStatus);
    RefreshList();
}

// The switch and the panel button go by the count with the post, the title by the comments alone.
// A post without comments therefore gives the has-comment state and a usable button under the "no
// comments" title.
void TradeCommentsPanel::RefreshList() {
    scrollView->Init(false, false, true);
    const int count = GetCommentCount();
    enhanceableSwitch->SetState(count > 0 ? HAS_COMMENT_STATE : NO_COMMENT_STATE);
    enhanceablePanelButton->SetInteractable(count > 0);
    if (model && !model->TradeComments.isEmpty()) {
        title->SetColor(hasCommentColor);
        title->SetText(I2Loc::GetPlural("Trades/COMMENT_COUNT", int(model->TradeComments.size())));
    } else {
        title->SetColor(noCommentColor);
        title->SetText(I2Loc::Get("Trades/NO_COMMENTS"));
    }
}

int TradeCommentsPanel::GetCommentCount() const {
    return (model ? int(model->TradeComments.size()) : 0) + (post ? 1 : 0);
}

// Turns the stored order round, so the comment appended last is shown first: with 3 comments,
// index 0 reads element 2 and index 2 reads element 0. Index 3 falls through to the post. Without
// a post the result is empty, which TradeCommentItem::Init logs and skips.
std::optional<TradeCommentData> TradeCommentsPanel::GetCommentData(int index) const {
    const int size = model ? int(model->TradeComments.size()) : 0;
    if (index >= 0 && index < size) {
        return model->TradeComments.at(size - 1 - index);
    }
    return post;
}

// Ends the list: an index at or past the count adds no cell.
void TradeCommentsPanel::OnCanAddCell(int index) {
    if (index < GetCommentCount()) {
        scrollView->AddCell(index);
    }
}

void TradeCommentsPanel::OnCellAdded(const Ref<RecycleScrollCell>& cell, int index) {
    const Ref<TradeCommentItem> item = cell ? cell->GetComponentInChildren<TradeCommentItem>() : nullptr;
    if (item) {
        // The post is the last index: with 3 comments and a post the count is 4, so index 3 is
        // marked as the post.
        item->Init(GetCommentData(index), post && GetCommentCount() == index + 1, remoteProfileStatus);
    }
}

void TradeCommentsPanel::OnMinimize() {
    // The flag lets one event through per change of state; a repeated minimize is not tracked
    // again.
    if (!minimized) {
        minimized = true;
        AnalyticsManager::TrackEvent("tradetable.minimize_comments.Clicked");
    }
}

void TradeCommentsPanel::OnMaximize() {
    if (minimized) {
        minimized = false;
        AnalyticsManager::TrackEvent("tradetable.maximize_comments.Clicked");
    }
}

void TradeCommentsPanel::ShowAddCommentPopup() {
    // Passing the panel as owner is what makes the raw `this` in the callback sound, as the
    // callback is heard only while the owner lives. The wait is worked out when the popup opens.
    ShowAddTradeCommentPopup(
        this, [this](const QString& text) { OnSubmitPost(text); }, GetNextAvailableCommentTime());
}

void TradeCommentsPanel::OnSubmitPost(const QString& comment) {
    if (!model) {
        return;
    }
    if (model->IsNewTrade) {
        AddCommentLocally(comment);
    } else {
        AddCommentAsync(comment);
    }
    const bool panelMinimized = enhanceablePanel->Minimized();
    AnalyticsManager::TrackEventMetadata(
        "tradetable.post_comment",
        {{"trade_id", model->TradeId}, {"comments_minimized", panelMinimized ? "True" : "False"}});
    AnalyticsManager::TrackEvent("tradetable.post_comment");
    RecordLastCommentTime();
}

void TradeCommentsPanel::AddCommentLocally(const QString& comment) {
    if (!model) {
        return;
    }
    // A trade not yet sent carries one comment, which goes with it.
    if (model->IsNewTrade && !model->TradeComments.isEmpty()) {
        // Writing again replaces the text and time, so the list of a new trade does not grow past
        // one through here.
        model->TradeComments.first().Comment = comment;
        model->TradeComments.first().CreateTime = Clock::UtcNow();
    } else {
        TradeCommentData added;
        added.Comment = comment;
        added.CommenterId = SignedInId();
        added.CreateTime = Clock::UtcNow();
        // Appended at the end, which GetCommentData shows at the top.
        model->TradeComments.append(added);
    }
    // The list is rebuilt before listeners hear of the change, so they find the panel up to date.
    RefreshList();
    CommentsUpdated.Raise(model);
}

Task<> TradeCommentsPanel::AddCommentAsync(QString comment) {
    // The comment enters the model only after the server took it; on failure the list stays as it
    // was.
    if (co_await PostTradeComment(model->TradeId, comment)) {
        AddCommentLocally(comment);
    }
}

DateTime TradeCommentsPanel::GetLastCommentTime() {
    return LastCommentPost().Value();
}

DateTime TradeCommentsPanel::GetNextAvailableCommentTime() {
    // The wait is configurable in seconds. With a setting of 30, a comment recorded at 12:00:00
    // lets the next one through from 12:00:30, both in UTC.
    const float seconds = ConfigManager::Get<float>(ConfigSection::UI, "TradeSpamTimer", DefaultSpamSeconds);
    return GetLastCommentTime() + TimeSpan::FromSeconds(seconds);
}

void TradeCommentsPanel::RecordLastCommentTime() {
    LastCommentPost().SetValue(Clock::UtcNow());
    // Saving comes after the value is set, so that the new time is part of what is written.
    PlayerPrefs::Save();
}

} // namespace Vexlin::Trade
