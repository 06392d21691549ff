#pragma once

#include "cards/collectibles/CollectibleEvents.h"
#include "cards/collectibles/CollectibleModel.h"
#include "core/config/FeatureState.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Authored.h"
#include "engine/tasks/Cancellation.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/navigation/UrlBuilder.h"

namespace Vexlin {
class Button;
class Canvas;
class SceneObject;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Profile {
class ProfileHeaderView;
} // namespace Vexlin::Profile

namespace Vexlin::Home {

class FeatureSpotlightView;

/// Where a spotlight sits, which decides the flag it reads and whether its taps keep the back stack.
enum class FeatureStateScene { Master = 0, Home = 1, Profile = 2 };

/// One recently collected card, and what a tap on it does.
struct RecentlyCollectedSpotlightData : FeatureSpotlightData {
    Collectibles::CollectibleModelPtr CollectibleModel;
    OwnedCallback<> OnCollectible;
};

/// A recently collected card as a live card view.
class RecentlyCollectedSpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using FeatureSpotlightItem::FeatureSpotlightItem;

    void Init(const SpotlightDataPtr& data) override;
    void Clear();

protected:
    void OnDestroy() override;

private:
    AUTHORED_REF(SceneObject, parent);
    Ref<Collectibles::CollectibleController> collectible;
};

/// The user's latest cards, five a page, on home and on their own profile. A tap opens the card among the
/// others shown; view-all opens the collection, and with no cards the text leads to the store.
class RecentlyCollectedSpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int VisibleItemCount = 5;

    using Component::Component;

    FeatureState GetFeatureState() const;
    void FetchRecentlyCollectedCards();
    void OnViewAll();
    void OnTextClicked();
    void OnCollectible(int i);

    /// The cards the last fetch of any instance found; emptied as a new run starts.
    static QList<Collectibles::CollectibleModelPtr>& Collectibles();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Task<> Fetch();
    void OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent& event);
    NavigateOptions Options() const;

    AUTHORED_REQUIRED(FeatureSpotlightView, view);
    /// A `FeatureStateScene`.
    AUTHORED(int, myFeatureStateScene, 1);

    QList<Collectibles::CollectibleModelPtr> ourCollectibles;
    CancellationSource cancellationTokenSource;
    FeatureState featureState = FeatureState::Off;
    bool collectiblesAcquiredSinceRefresh = false;
};

/// One timeline post's author; a tap opens the whole timeline.
struct CollectorTimelineSpotlightData : FeatureSpotlightData {
    CollectorTimelineSpotlightData(Feed::TimelinePostPtr postInfo, OwnedCallback<> onView)
        : PostInfo(std::move(postInfo)), OnView(std::move(onView)) {}

    Feed::TimelinePostPtr PostInfo;
    OwnedCallback<> OnView;
};

class CollectorTimelineSpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using FeatureSpotlightItem::FeatureSpotlightItem;

    void Init(const SpotlightDataPtr& data) override;
    void OnViewClicked();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Profile::ProfileHeaderView, profileHeaderView);
    AUTHORED_REQUIRED(Button, viewDetailsButton);

    std::shared_ptr<const CollectorTimelineSpotlightData> info;
    std::optional<Profile::ProfileViewModel> profileViewModel;
};

/// The authors of the timeline's first two posts; it fetches again after a follow, a block or a mute, at
/// once while it shows and otherwise as soon as it does.
class CollectorTimelineSpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int VisibleItemCount = 2;
    static constexpr int MaxItemCount = 2;

    using Component::Component;

    Task<> FetchTimelinePostsAsync();
    void OnFriendListChanged();
    void OnViewAll();
    void HandleFollowUsersClicked();
    void OnBecomeVisible();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool IsVisible() const;

    AUTHORED_REQUIRED(FeatureSpotlightView, view);
    AUTHORED_EXPECTED(Canvas, canvas);

    CancellationSource cancellationTokenSource;
    bool requiresRefresh = false;
    FeatureState featureState = FeatureState::Off;
    bool canvasVisible = false;
};

} // namespace Vexlin::Home
