#pragma once

#include "core/config/FeatureState.h"
#include "engine/events/Event.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "engine/text/DateTime.h"
#include "features/feed/data/FeedModels.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/lists/PagedScroll.h"

#include <QColor>
#include <QUrl>

namespace Vexlin {
class Button;
class Graphic;
class Image;
class RectTransform;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {
class ProfileHeaderView;
class UpdateProfileButton;
} // namespace Vexlin::Profile

namespace Vexlin::Feed {

/// Carries the post that its cell shows, for whoever finds the cell.
class PostModel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    FeedPostModelPtr UserData;
};

/// One post on screen: the author, the time, the words (with the marks of a search laid over them), the
/// like, reply, delete, flag, trade, thread and source buttons, the counts, the unread dot and the indent of
/// a reply. Other users' words are shown as written, never as markup.
class PostView : public Component, public Lists::IPagedCellController<FeedPostModelPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float INDENT_LEVEL = 96;
    static constexpr float UNINDENT_LEVEL = 24;

    using Component::Component;

    Event<> LikeButtonClicked;
    Event<> DeleteButtonClicked;
    Event<> FlagButtonClicked;
    Event<> TradeButtonClicked;
    Event<> CommentButtonClicked;
    Event<> ReplyButtonClicked;
    Event<> FeedSourceLinkButtonClicked;

    void Initialize(const FeedPostModelPtr& post) override;
    void InitializePostProfile(const Profile::ProfileViewModel& profileModel, bool isThreadPreview,
                               bool isInThread, bool showLike, bool forceShowReply);
    void InitButtons(bool isThreadPreview, bool isInThread, bool isUserPost, bool showLike,
                     bool forceShowReply);
    void SetTextToHighlight(const QString& text);
    void SetMessageText(const QString& text);
    void SetLike(bool isLiked, int likeCount);
    void SetReplyCount(std::optional<int> count);
    void SetTimestamp(DateTime time);
    void ToggleRooster(bool shouldShow);
    void ToggleLikeVisibility(bool additionalFlag);
    void ToggleReplyVisibility(bool visible);
    void ToggleReplyButtonInteractability(bool interactable);
    void ToggleCommentButtonInteractability(bool interactable);
    void SetLikeButtonEnabled(bool enabled);
    void ToggleTitleTextButton(bool shouldShow);
    void SetTitleButtonText(const QString& text);
    void SetButtonImage(const QUrl& image);
    void IndentPost();
    void UnindentPost();
    void Cleanup();

    static void HandleButtonDisplay(FeatureState featureState, Button& button, bool shouldShowTradeButton);

    const FeedPostModelPtr& Post() const { return post; }
    float LeftOffset() const;

protected:
    void Awake() override;

private:
    void SetLeftOffset(float offset);

    AUTHORED_REQUIRED(TextItem, timeText);
    AUTHORED_REQUIRED(Profile::ProfileHeaderView, profileHeaderView);
    AUTHORED_REQUIRED(Profile::UpdateProfileButton, updateProfileButton);
    AUTHORED_REQUIRED(TextItem, message);
    /// The plain text under the marks of a search; without it a search marks nothing in the text.
    AUTHORED_REF(TextItem, messageHighlight);
    AUTHORED_REQUIRED(Button, likeButton);
    AUTHORED_REQUIRED(Graphic, likeGraphic);
    AUTHORED_REF(TextItem, likeCountText);
    AUTHORED_REF(TextItem, replyCountText);
    AUTHORED_REQUIRED(Button, deleteButton);
    AUTHORED_REQUIRED(Button, flagButton);
    AUTHORED_REF(Button, replyButton);
    AUTHORED_REQUIRED(Button, tradeButton);
    AUTHORED_REQUIRED(Button, commentButton);
    AUTHORED_REQUIRED(Button, feedSourceLinkButton);
    AUTHORED_REQUIRED(SceneObject, rooster);
    AUTHORED_REQUIRED(SceneObject, feedSourceLinkObject);
    AUTHORED_REQUIRED(TextItem, feedSourceText);
    AUTHORED_REQUIRED(Image, feedSourceImage);
    /// What the indent moves: the cell's content, whose left offset it sets.
    AUTHORED_REQUIRED(SceneObject, indentRoot);
    AUTHORED(QColor, likedColor, QColor(255, 99, 132));
    AUTHORED(QColor, likeButtonColor, QColor(160, 160, 170));
    AUTHORED(QColor, textHighlightColor, QColor(255, 235, 4, 255));
    AUTHORED(QUrl, articleSprite);
    AUTHORED(QUrl, eventSprite);

    QString textToHighlight;
    FeedPostModelPtr post;
};

/// Binds a post cell to its post: decides which buttons apply from the list's settings, likes and unlikes
/// against the server, and reports every other button to the list.
class PostController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The settings of a list's cells, the same for every cell.
    struct InitData {
        bool IndentPosition = false;
        bool IsThreadPreview = false;
        bool IsInThread = false;
        bool ShowLike = false;
        bool ShowReplyButton = false;
        bool ForceShowReply = false;
    };

    using Component::Component;

    Event<FeedPostModelPtr> FlagPost;
    Event<FeedPostModelPtr> PostReply;
    Event<FeedPostModelPtr> ShowThread;
    Event<FeedPostModelPtr> BeginTrade;
    Event<FeedPostModelPtr, bool> PostLiked;
    Event<int> NorkaCodeErrorOccured;
    Event<FeedPostModelPtr> LoadArticleClicked;

    void Initialize(const FeedPostModelPtr& post, const InitData& initData);
    QString PostPrimaryId() const;
    void ToggleRooster(bool shouldShow);
    void SetTextToHighlight(const QString& textToHighlight);
    void Cleanup();

protected:
    void Awake() override;

private:
    Task<> ToggleLike();
    void OnReply();

    AUTHORED_REQUIRED(PostView, postView);

    FeedPostModelPtr feedPost;
    bool liking = false;
};

} // namespace Vexlin::Feed
