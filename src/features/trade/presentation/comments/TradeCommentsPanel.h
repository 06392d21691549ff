#pragma once

#include "core/prefs/PlayerPrefRecord.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/profile/business/ProfileViewModel.h"
#include "features/trade/business/TradeModel.h"

#include <QColor>

namespace Vexlin {
class Button;
class EnhanceablePanel;
class EnhanceableSwitch;
class RecycleScrollCell;
class RecycleScrollView;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {
class ProfileHeaderView;
} // namespace Vexlin::Profile

namespace Vexlin::Trade {

/// One comment's bubble: who wrote it, what and when. Other users' words are shown as plain text.
class TradeCommentBubble : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetProfile(const Profile::ProfileViewModel& profile);
    void SetComment(const QString& comment);
    void SetTime(const QString& time);

private:
    AUTHORED_REF(Profile::ProfileHeaderView, profileView);
    AUTHORED_REF(TextItem, commentText);
    AUTHORED_REF(TextItem, timeText);
};

/// A row of the comments panel in one of three looks: the user's own comment, the partner's, or the feed
/// post the trade was started from.
class TradeCommentItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Init(const std::optional<TradeCommentData>& commentData, bool isPost, const QString& remoteStatus);

private:
    AUTHORED_REQUIRED(TradeCommentBubble, localCommentView);
    AUTHORED_REQUIRED(TradeCommentBubble, remoteCommentView);
    AUTHORED_REQUIRED(TradeCommentBubble, postCommentView);
};

/// The trade table's thread: comments newest first under a title that counts them, minimisable, with a
/// button to add one. A comment on a trade not yet sent stays here until the trade is; one on a sent trade
/// goes to the server. One shared timer keeps a user from posting comments in quick succession.
class TradeCommentsPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int NO_COMMENT_STATE = 0;
    static constexpr int HAS_COMMENT_STATE = 1;
    static constexpr auto LAST_TRADE_COMMENT_POST = "last_trade_comment_post";
    static constexpr float DefaultSpamSeconds = 15;

    using Component::Component;

    Event<TradeCommentModelPtr> CommentsUpdated;

    void Init(TradeCommentModelPtr commentModel, std::optional<TradeCommentData> postComment,
              QString remoteStatus);
    int GetCommentCount() const;
    std::optional<TradeCommentData> GetCommentData(int index) const;
    void ShowAddCommentPopup();
    void OnSubmitPost(const QString& comment);
    void AddCommentLocally(const QString& comment);
    Task<> AddCommentAsync(QString comment);
    void RefreshList();
    /// The feed post the trade was started from, shown under the comments.
    const std::optional<TradeCommentData>& Post() const { return post; }
    static DateTime GetLastCommentTime();
    static DateTime GetNextAvailableCommentTime();
    static void RecordLastCommentTime();
    bool IsMinimized() const { return minimized; }

protected:
    void Awake() override;

private:
    void OnCanAddCell(int index);
    void OnCellAdded(const Ref<RecycleScrollCell>& cell, int index);
    void OnMinimize();
    void OnMaximize();

    AUTHORED_REQUIRED(RecycleScrollView, scrollView);
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED(QColor, noCommentColor, Qt::white);
    AUTHORED(QColor, hasCommentColor, Qt::white);
    AUTHORED_EXPECTED(Button, addCommentButton);
    AUTHORED_REQUIRED(Button, enhanceablePanelButton);
    AUTHORED_REQUIRED(EnhanceablePanel, enhanceablePanel);
    AUTHORED_REQUIRED(EnhanceableSwitch, enhanceableSwitch);

    TradeCommentModelPtr model;
    std::optional<TradeCommentData> post;
    QString remoteProfileStatus;
    bool minimized = true;
};

} // namespace Vexlin::Trade
