#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/lists/ListLoadingOverlay.h"

namespace Vexlin {
class Button;
class EnhanceablePanel;
class SceneObject;
class TextItem;
class TransitionEnhanceable;
} // namespace Vexlin

namespace Vexlin::Profile {
class ExtendedLikeButton;
class ProfileHeaderView;
class UpdateProfileButton;
} // namespace Vexlin::Profile

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Feed {

/// The label a shared list's post carries, one row per kind of list.
class TimelineListTypeInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A `TimelinePostInfoType`: 1 wish list, 2 trade list, 3 curated collection.
    AUTHORED(int, listType, 2);
    AUTHORED(QString, nameTerm);
};

/// One timeline post in the posts list: its author and time, its words as written, the label of a shared
/// list, its cards as a row that expands, the like with the latest liker, and the details, menu and trade
/// buttons. It shows what it is given and reports taps.
class CollectorTimelinePostView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<TimelinePostPtr> SeeDetailsSelected;
    Event<TimelinePostPtr> OpenMenuSelected;
    Event<TimelinePostPtr> TradeSelected;
    /// With the like state the button showed.
    Event<Ref<CollectorTimelinePostView>, TimelinePostPtr, bool> LikeClicked;
    Event<Ref<CollectorTimelinePostView>, TimelinePostPtr> LikeCounterClicked;
    /// True as the row starts to expand, false once it has collapsed.
    Event<Ref<CollectorTimelinePostView>, TimelinePostPtr, bool> Expanding;

    void Show(const TimelinePostPtr& data, const QString& collectiblesCacheTag);
    void ShowLoading();
    void Hide();

    const TimelinePostPtr& Data() const { return data; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int ItemRowMaximum() const;
    void ShowRedeemableItems();
    void UpdateButtons();
    void OnOverlayTapped();
    void OnLevelChanged(float level);
    void SetLoadingIndicatorVisible(bool visible);
    void SeeDetails();

    AUTHORED_REQUIRED(SceneObject, content);
    AUTHORED_LIST(SceneObject, objectsToShowOnLoading);
    AUTHORED_REQUIRED(Button, seeDetailsButton);
    AUTHORED_REQUIRED(Button, selectButton);
    AUTHORED_REQUIRED(Button, menuButton);
    AUTHORED_REQUIRED(Button, tradeButton);
    AUTHORED_REQUIRED(Button, overlayButton);
    AUTHORED_REQUIRED(SceneObject, expandButton);
    AUTHORED_REQUIRED(Profile::ProfileHeaderView, profileHeaderView);
    AUTHORED_REQUIRED(Profile::UpdateProfileButton, updateProfileButton);
    AUTHORED_REQUIRED(TextItem, timeText);
    AUTHORED_REQUIRED(TextItem, postText);
    AUTHORED_REQUIRED(Profile::ExtendedLikeButton, likeButton);
    AUTHORED_REQUIRED(SceneObject, footer);
    AUTHORED_REF(TransitionEnhanceable, transitionEnhanceable);
    AUTHORED_REQUIRED(EnhanceablePanel, enhanceablePanel);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REQUIRED(SceneObject, redeemableItemsTapTerminator);
    AUTHORED(int, maxCollectibleCountToExpand, 8);
    AUTHORED(int, maxCollectibleCount, 20);
    AUTHORED_REQUIRED(TextItem, collectiblesOverlayText);
    AUTHORED(QString, collectiblesOverlayTemplate, "+{0}");
    AUTHORED_REQUIRED(TextItem, listTypeText);
    AUTHORED_LIST(TimelineListTypeInfo, listTypeInfoList);

    TimelinePostPtr data;
    QString collectiblesCacheTag;
    std::optional<Profile::ProfileViewModel> profileViewModel;
    Lists::ListLoadingOverlay loadingScreen;
    int shownMaximum = -1;
};

} // namespace Vexlin::Feed
