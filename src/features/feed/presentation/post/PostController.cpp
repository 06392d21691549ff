/*
 * Shows one feed post in a cell and turns taps on its buttons into events that carry the post. The
 * view draws the post and raises events without arguments; the controller subscribes in Awake and
 * raises its own with feedPost. Each holds its own post pointer: the view's comes from
 * PostView::Initialize and must be set before InitializePostProfile, which reads it to choose the
 * buttons. A cell may be bound to another post while a like is under way, so ToggleLike keeps the
 * post it started with.
 */
#include "features/feed/presentation/post/PostController.h"

#include "core/config/FeatureStateSettings.h"
#include "core/localization/TextHighlights.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/events/EngineLog.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "features/feed/data/FeedService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/business/ProfileModel.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/profile/presentation/UpdateProfileButton.h"
#include "ui/utility/UIUtility.h"

#include <QQuickItem>

namespace Vexlin::Feed {
namespace {

// The QML item must declare a property of exactly this name: setProperty with an unknown name just
// adds a dynamic one that no binding follows.
constexpr auto IndentProperty = "indent";

QString CurrentProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

/// The button's taps become the view's event; the subscription ends with the view.
void Rebind(QObject* owner, Button& button, Event<>& event) {
    // The event is captured by reference, so it has to live as long as the owner; Awake passes
    // members of the view itself.
    button.Clicked.Add(owner, [&event] { event.Raise(); });
}

} // namespace

// The view.

void PostView::Awake() {
    Rebind(this, *likeButton, LikeButtonClicked);
    Rebind(this, *deleteButton, DeleteButtonClicked);
    Rebind(this, *flagButton, FlagButtonClicked);
    Rebind(this, *tradeButton, TradeButtonClicked);
    Rebind(this, *commentButton, CommentButtonClicked);
    // The reply button may be absent from a layout, and Rebind needs a real reference, hence the
    // check before dereferencing.
    if (replyButton) {
        Rebind(this, *replyButton, ReplyButtonClicked);
    }
    Rebind(this, *feedSourceLinkButton, FeedSourceLinkButtonClicked);
    message->SetText(QString());
    rooster->SetActive(false);
}

void PostView::Initialize(const FeedPostModelPtr& model) {
    post = model;
    // The model is stored even when it has no id, but nothing is drawn then and the cell keeps its
    // earlier content.
    if (!post || post->PrimaryId().isEmpty()) {
        return;
    }
    // ToggleLikeVisibility may have hidden the button for an earlier post and does nothing for
    // other people's posts, so it is switched on here first.
    likeButton->Object()->SetActive(true);
    const bool isLiked = post->LikedUserIds().contains(CurrentProfileId());
    SetLike(isLiked, post->LikesCount());
    SetTimestamp(post->CreatedAt);
    SetMessageText(post->CommentText());
    updateProfileButton->Init(post->ProfileId());
    // SetMessageText has already marked the message; this call carries a term kept from before on
    // to the profile header.
    if (!textToHighlight.isEmpty()) {
        SetTextToHighlight(textToHighlight);
    }
}

void PostView::InitializePostProfile(const Profile::ProfileViewModel& profileModel, bool isThreadPreview,
                                     bool isInThread, bool showLike, bool forceShowReply) {
    profileHeaderView->SetProfile(profileModel, false);
    InitButtons(isThreadPreview, isInThread, post && post->IsUserPost(), showLike, forceShowReply);
}

void PostView::InitButtons(bool isThreadPreview, bool isInThread, bool isUserPost, bool showLike,
                           bool forceShowReply) {
    ToggleTitleTextButton(isThreadPreview);
    const std::optional<int> replyCount = post ? post->ReplyCount() : std::nullopt;
    if (post && post->ShowReplyCount) {
        replyCountText.SetActive(true);
        SetReplyCount(replyCount);
    } else {
        replyCountText.SetActive(false);
    }
    // SetLike shows the button of an own post that has likes, so this must run after it for
    // showLike to have the last word.
    ToggleLikeVisibility(showLike && !isThreadPreview);
    likeButton->SetInteractable(!isUserPost);
    deleteButton->Object()->SetActive(isUserPost);
    flagButton->Object()->SetActive(!isThreadPreview && !isUserPost);
    // Hidden in one case: the user's own post, outside a preview, with no forceShowReply.
    replyButton.SetActive(!(isUserPost && !isThreadPreview && !forceShowReply));
    HandleButtonDisplay(
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_TRADE, FeatureState::On),
        *tradeButton, !isThreadPreview && !isUserPost);
    // The button opens the thread, so it needs at least one known reply and a cell that is not
    // already inside the thread.
    ToggleCommentButtonInteractability(replyCount && *replyCount >= 1 && !isInThread);
}

// TempOff keeps the button in place but disabled, while Off removes it whatever the last argument
// says.
void PostView::HandleButtonDisplay(FeatureState featureState, Button& button, bool shouldShowTradeButton) {
    switch (featureState) {
    case FeatureState::On:
        button.Object()->SetActive(shouldShowTradeButton);
        button.SetInteractable(true);
        break;
    case FeatureState::TempOff:
        button.Object()->SetActive(shouldShowTradeButton);
        button.SetInteractable(false);
        break;
    case FeatureState::Off:
        button.Object()->SetActive(false);
        break;
    }
}

// Affects the user's own posts alone, where the button merely displays the count: with 0 likes it
// is hidden, with 2 it shows if the flag allows. Other posts keep their button even when the flag
// is false.
void PostView::ToggleLikeVisibility(bool additionalFlag) {
    if (post && post->IsUserPost()) {
        likeButton->Object()->SetActive(additionalFlag && post->LikesCount() >= 1);
    }
}

void PostView::SetLike(bool isLiked, int likeCount) {
    likeGraphic->SetColor(isLiked ? likedColor : likeButtonColor);
    likeCountText.SetActive(likeCount >= 1);
    if (likeCount >= 1) {
        likeCountText.SetText(QString::number(likeCount));
    }
    ToggleLikeVisibility(true);
}

// An unknown count and zero both hide the label, so "0" is never written.
void PostView::SetReplyCount(std::optional<int> count) {
    const bool shown = count && *count >= 1;
    replyCountText.SetActive(shown);
    if (shown) {
        replyCountText.SetText(QString::number(*count));
    }
}

void PostView::SetTimestamp(DateTime time) {
    timeText->SetText(UIUtility::GetTimestampFromUtc(time, UIUtility::DateAbbreviationType::DayAndMonth));
}

void PostView::ToggleRooster(bool shouldShow) {
    rooster->SetActive(shouldShow);
}

void PostView::ToggleReplyVisibility(bool visible) {
    replyButton.SetActive(visible);
}

void PostView::ToggleReplyButtonInteractability(bool interactable) {
    replyButton.SetInteractable(interactable);
}

void PostView::ToggleCommentButtonInteractability(bool interactable) {
    commentButton->SetInteractable(interactable);
}

void PostView::SetLikeButtonEnabled(bool enabled) {
    likeButton->SetInteractable(enabled);
}

void PostView::ToggleTitleTextButton(bool shouldShow) {
    feedSourceLinkObject->SetActive(shouldShow);
    if (!shouldShow || !post) {
        return;
    }
    const QString articleTitle = post->ArticleTitle();
    const QString campaignTitle = post->CampaignTitle();
    SetTitleButtonText(!articleTitle.isEmpty() ? articleTitle : campaignTitle);
    // The article wins over the campaign, for the text as for the picture; with neither title, the
    // empty URL clears the picture left by an earlier post.
    SetButtonImage(!articleTitle.isEmpty() ? articleSprite : !campaignTitle.isEmpty() ? eventSprite : QUrl());
}

void PostView::SetTitleButtonText(const QString& text) {
    feedSourceText->SetText(text);
}

void PostView::SetButtonImage(const QUrl& image) {
    feedSourceImage->SetSprite(image.isEmpty() ? Sprite() : Sprite::Load(image));
}

void PostView::SetMessageText(const QString& text) {
    // Others' words are plain text: escaped, with the app's own marks laid over them.
    const QString escaped = RichText::Escape(text);
    if (!messageHighlight || textToHighlight.isEmpty()) {
        if (messageHighlight) {
            messageHighlight->SetText(QString());
            messageHighlight->Object()->SetActive(false);
        }
        message->SetText(escaped);
        return;
    }
    messageHighlight->Object()->SetActive(true);
    messageHighlight->SetText(escaped);
    // The term is escaped like the message, otherwise one containing markup characters could not
    // match the escaped text.
    TextHighlights::SetTextWithHighlights(*message, escaped, RichText::Escape(textToHighlight),
                                          textHighlightColor);
}

// Without a post the term is still stored and sent to the header, and the next Initialize applies
// it to the message.
void PostView::SetTextToHighlight(const QString& text) {
    textToHighlight = text;
    if (post) {
        SetMessageText(post->CommentText());
    } else {
        EngineLog::Warning(QString("%1 not initialized to highlight text").arg("PostView"));
    }
    profileHeaderView->SetTextToHighlight(text, textHighlightColor);
}

float PostView::LeftOffset() const {
    return float(indentRoot->Item()->property(IndentProperty).toReal());
}

void PostView::SetLeftOffset(float offset) {
    indentRoot->Item()->setProperty(IndentProperty, offset);
}

// Raises a smaller offset to INDENT_LEVEL and leaves a larger one alone.
void PostView::IndentPost() {
    if (LeftOffset() < INDENT_LEVEL) {
        SetLeftOffset(INDENT_LEVEL);
    }
}

void PostView::UnindentPost() {
    SetLeftOffset(UNINDENT_LEVEL);
}

void PostView::Cleanup() {
    profileHeaderView->Cleanup();
    post = nullptr;
    textToHighlight.clear();
}

// The controller.

void PostController::Awake() {
    postView->LikeButtonClicked.Add(this, [this] { ToggleLike(); });
    // Delete and flag raise the same event. Listeners can tell them apart by the post's owner, as
    // InitButtons shows delete on own posts and flag on those of others.
    postView->DeleteButtonClicked.Add(this, [this] { FlagPost.Raise(feedPost); });
    postView->FlagButtonClicked.Add(this, [this] { FlagPost.Raise(feedPost); });
    postView->TradeButtonClicked.Add(this, [this] { BeginTrade.Raise(feedPost); });
    postView->CommentButtonClicked.Add(this, [this] { ShowThread.Raise(feedPost); });
    postView->ReplyButtonClicked.Add(this, &PostController::OnReply);
    postView->FeedSourceLinkButtonClicked.Add(this, [this] { LoadArticleClicked.Raise(feedPost); });
}

void PostController::Initialize(const FeedPostModelPtr& post, const InitData& initData) {
    feedPost = post;
    Profile::ProfileViewModel profile;
    // Without profile data the default view model is passed on, so the header does not keep the
    // previous author.
    if (post && post->ProfileData) {
        const Profile::ProfileModel model(std::make_shared<const Profile::ProfileData>(*post->ProfileData));
        profile = Profile::ProfileViewModel(&model);
    }
    postView->InitializePostProfile(profile, initData.IsThreadPreview, initData.IsInThread, initData.ShowLike,
                                    initData.ForceShowReply);
    // Replies, known by their parent id, are indented and top-level posts moved back; without
    // IndentPosition the offset stays as it was.
    if (initData.IndentPosition) {
        if (post && !post->ParentId().isEmpty()) {
            postView->IndentPost();
        } else {
            postView->UnindentPost();
        }
    }
    if (initData.IsThreadPreview) {
        ToggleRooster(post && !post->HasBeenViewed());
    }
    // From here on the choices of InitButtons are overridden, so previews and feeds with
    // ShowReplyButton stop here and keep them.
    if (initData.ShowReplyButton || initData.IsThreadPreview) {
        return;
    }
    postView->ToggleReplyButtonInteractability(false);
    const std::optional<int> replies = post ? post->ReplyCount() : std::nullopt;
    // Only a known count of zero hides the button. With 3 replies, or an unknown count, it stays
    // visible but disabled.
    if (replies && *replies <= 0) {
        postView->ToggleReplyVisibility(false);
        return;
    }
    if (initData.IsInThread || !initData.ForceShowReply) {
        postView->ToggleReplyVisibility(true);
    }
}

QString PostController::PostPrimaryId() const {
    return feedPost ? feedPost->PrimaryId() : QString();
}

void PostController::ToggleRooster(bool shouldShow) {
    postView->ToggleRooster(shouldShow);
}

void PostController::SetTextToHighlight(const QString& textToHighlight) {
    postView->SetTextToHighlight(textToHighlight);
}

// Clears the view alone; feedPost remains until the next Initialize, so PostPrimaryId still
// returns its id.
void PostController::Cleanup() {
    postView->Cleanup();
}

void PostController::OnReply() {
    postView->SetReplyCount(feedPost ? feedPost->ReplyCount() : std::nullopt);
    PostReply.Raise(feedPost);
}

Task<> PostController::ToggleLike() {
    // The answer belongs to the post it was sent for, whatever the cell shows by then.
    const FeedPostModelPtr post = feedPost;
    if (!post || liking) {
        co_return;
    }
    // Set before the await, so a second tap during the request returns early instead of sending
    // the opposite like.
    liking = true;
    postView->SetLikeButtonEnabled(false);
    const QString me = CurrentProfileId();
    const bool liked = !post->LikedUserIds().contains(me);
    const auto answer = co_await FeedService::Instance()->LikePostAsync(post->PrimaryId(), liked);
    liking = false;
    postView->SetLikeButtonEnabled(!post->IsUserPost());
    // The model and the drawn like change only after success, so a failure has nothing to roll
    // back and just reports its code, if there is one.
    if (!answer) {
        if (const std::optional<int> code = FeedService::Instance()->LastErrorNorkaCode()) {
            NorkaCodeErrorOccured.Raise(*code);
        }
        co_return;
    }
    QStringList& likers = post->FeedPostData.LikedUserIds;
    if (liked) {
        // The id may have been added during the wait; the check keeps one user from counting
        // twice. With likers a and b, liking as c gives 3, and unliking brings it back to 2.
        if (!likers.contains(me)) {
            likers.append(me);
        }
    } else {
        likers.removeAll(me);
    }
    // After a rebind or Cleanup the view holds another post or none, so its like display is left
    // alone; the model is updated and PostLiked raised all the same.
    if (postView->Post() == post) {
        postView->SetLike(liked, int(likers.size()));
    }
    PostLiked.Raise(post, liked);
}

} // namespace Vexlin::Feed
