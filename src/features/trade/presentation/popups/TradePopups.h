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

/// The whole thread of a trade over the screen: back closes it and hands the thread back, and a comment can
/// be added.
class CommentHistoryPopupView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PopupTemplate = "CommentHistoryPopupTemplate";

    using Component::Component;

    void Initialize(TradeCommentModelPtr comments, OwnedCallback<TradeCommentModelPtr> onClose);
    void AddCell(int index);
    void AddLocalComment();
    Ref<PullRefreshPanel> GetPullRefreshPanel() const;
    Ref<RecycleScrollView> GetScrollRect() const;

protected:
    void Awake() override;

private:
    void ResetList();
    void OnCanAddCell(int index);
    void OnCellAdded(const Ref<RecycleScrollCell>& cell, int index);
    void OnBack();
    void OnAddComment();
    void OnSubmit(const QString& comment);
    Task<> PostComment(QString comment);

    AUTHORED_REQUIRED(Button, backButton);
    AUTHORED_REQUIRED(Button, addCommentButton);
    AUTHORED_REF(SceneObject, contentParent);
    AUTHORED_REF(PullRefreshPanel, refreshPanel);
    AUTHORED_REQUIRED(RecycleScrollView, scrollView);

    TradeCommentModelPtr model;
    OwnedCallback<TradeCommentModelPtr> closeCallback;
    bool closed = false;
};

/// Shows the rating popup of a finished trade.
void InstantiateRateTradePopUp(const QString& tradeId, PopupCallback callback);
/// Shows a trade's whole thread; `callback` gets the thread when the popup closes.
void InstantiateCommentHistory(const TradeCommentModelPtr& comments,
                               OwnedCallback<TradeCommentModelPtr> callback);

} // namespace Vexlin::Trade
