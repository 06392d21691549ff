#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/trade/business/TradeModel.h"
#include "ui/popups/PopupCallback.h"

namespace Vexlin {
class Button;
class PullRefreshPanel;
class RatingStars;
class RecycleScrollCell;
class RecycleScrollView;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {
class ProfileHeaderView;
} // namespace Vexlin::Profile

namespace Vexlin::Trade {

/// Asks the user to rate the partner of a finished trade. Declining, or a rating the server took, runs the
/// callback and closes; a refused rating leaves the popup open.
class RateTradePopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PopupTemplate = "RateTradePopupTemplate";
    static constexpr int DefaultRating = 5;

    using Component::Component;

    void Initialize(QString tradeId, PopupCallback callback);
    void SetRating(int value) { rating = value; }
    int Rating() const { return rating; }

private:
    Task<> SendRatingToServer();
    void OnCancelClicked();
    void Close();

    AUTHORED_REQUIRED(RatingStars, stars);
    /// One for each star, in order: tapping the third rates 3.
    AUTHORED_LIST(Button, starButtons);
    AUTHORED_REQUIRED(Button, confirmButton);
    AUTHORED_REQUIRED(Button, cancelButton);

    QString tradeId;
    PopupCallback onDone;
    int rating = DefaultRating;
    bool sending = false;
};

/// A row of the comment history: the user's bubble on the left, or the partner's on the right.
class TradeCommentView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetProfileAvatars(const QString& leftProfileId, const QString& rightProfileId);
    void SetLeftActive(bool toActive);
    void SetLeftCommentText(const QString& text);
    void SetRightCommentText(const QString& text);
    void SetLeftSentTime(const QString& text);
    void SetRightSentTime(const QString& text);

private:
    AUTHORED_REQUIRED(TextItem, leftCommentText);
    AUTHORED_REQUIRED(TextItem, rightCommentText);
    AUTHORED_REF(SceneObject, leftCommentImage);
    AUTHORED_REF(SceneObject, rightCommentImage);
    AUTHORED_REQUIRED(TextItem, leftSentTime);
    AUTHORED_REQUIRED(TextItem, rightSentTime);
    AUTHORED_REQUIRED(Profile::ProfileHeaderView, leftProfileView);
    AUTHORED_REQUIRED(Profile::ProfileHeaderView, rightProfileView);
};

/// The look of a trade's whole thread: the back and add-comment buttons, the list of comments and the panel
/// that pulls the list to load it again. Its controller listens to the events below.
class CommentHistoryPopupView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Empties the list and scrolls it back to its start; the list then asks for its rows from the first.
    void Initialize();
    void AddCell(int index);
    /// Rebuilds every row, as `Initialize` does.
    void AddLocalComment();
    Ref<SceneObject> GetContentParent() const;
    Ref<PullRefreshPanel> GetPullRefreshPanel() const;
    Ref<RecycleScrollView> GetScrollRect() const;

    /// The back button's click.
    Event<>& AddButtonEvent();
    /// The add-comment button's click.
    Event<>& AddCommentButtonEvent();
    /// The list needs the row at this index.
    Event<int>& OnCanAddCellEvent();
    Event<Ref<RecycleScrollCell>, int>& OnCellAddedEvent();
    Event<Ref<RecycleScrollCell>, int>& OnCellRemovedEvent();

private:
    AUTHORED_REQUIRED(Button, backButton);
    AUTHORED_REQUIRED(Button, addCommentButton);
    AUTHORED_REQUIRED(SceneObject, contentParent);
    AUTHORED_REQUIRED(PullRefreshPanel, refreshPanel);
    AUTHORED_REQUIRED(RecycleScrollView, scrollView);
};

/// A trade's whole thread over the screen, as a chat: the user's comments on one side, the partner's on the
/// other. A comment can be added: a trade not yet sent keeps its one comment here, a sent one posts it. Back
/// hands the thread to whoever opened the popup; pulling the list loads the thread again.
class CommentHistoryPopupController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PopupTemplate = "CommentHistoryPopupTemplate";

    using Component::Component;

    void Init(TradeCommentModelPtr commentModel, OwnedCallback<TradeCommentModelPtr> callback);
    /// Loads the thread of a sent trade again and shows it.
    Task<> Refresh();
    Ref<RecycleScrollView> GetScrollRectFromView() const;
    const TradeCommentModelPtr& Model() const { return model; }

private:
    void Wire();
    void ExitPopup();
    void ShowAddCommentPopup();
    void OnCanAddCell(int index);
    void OnCellAdded(const Ref<RecycleScrollCell>& cell, int index);
    void OnSubmitPost(const QString& comment);
    Task<> PostComment(QString comment);
    void AddCommentLocally(const QString& comment);

    AUTHORED_REQUIRED(CommentHistoryPopupView, view);

    TradeCommentModelPtr model;
    OwnedCallback<TradeCommentModelPtr> OnCloseAction;
    bool wired = false;
    bool closed = false;
};

/// Shows the rating popup of a finished trade.
void InstantiateRateTradePopUp(const QString& tradeId, PopupCallback callback);
/// Shows a trade's whole thread; `callback` gets the thread when the popup closes.
void InstantiateCommentHistory(const TradeCommentModelPtr& comments,
                               OwnedCallback<TradeCommentModelPtr> callback);

} // namespace Vexlin::Trade
