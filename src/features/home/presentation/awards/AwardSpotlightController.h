#pragma once

#include "core/config/FeatureState.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Task.h"
#include "features/awards/data/AwardModel.h"
#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"

namespace Vexlin {
class LayoutElement;
class TextItem;
namespace Redemption {
struct RedemptionAcquiredEvent;
} // namespace Redemption
namespace Awards {
class ClaimableAwardsPanel;
class SetAwardProgressItem;
} // namespace Awards
} // namespace Vexlin

namespace Vexlin::Home {

class FeatureSpotlightView;

/// The awards section's record: the claimable awards, shown one at a time, or one award-progress row.
struct AwardSpotlightData : FeatureSpotlightData {
    Awards::AwardProgressModelPtr AwardProgressList;
    /// The controller's own list; empty on progress records.
    std::shared_ptr<QList<Awards::AwardModelPtr>> ClaimableAwardModels;
    OwnedCallback<> OnAwardClaimed;
    OwnedCallback<float> OnInit;
};

/// A card of the awards section: the claim panel for the first claimable award, or one progress row.
class AwardSpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AwardSpotlightType { None, Claimable, AwardDisplay };

    explicit AwardSpotlightItem(QObject* parent = nullptr) : FeatureSpotlightItem(parent) {}

    void Init(const SpotlightDataPtr& data) override;
    AwardSpotlightType CurrentSpotlightType() const { return currentSpotlightType; }

protected:
    void Awake() override;

private:
    /// Reports the card's height once its layout has settled, two frames on.
    Task<> WaitUntilNextFrame();
    void OnClicked(const Awards::AwardProgressModelPtr& row);

    AUTHORED_REQUIRED(TextItem, noResultsText);
    AUTHORED_REQUIRED(Awards::ClaimableAwardsPanel, claimableRoot);
    AUTHORED_REQUIRED(Awards::SetAwardProgressItem, progressTemplate);
    AUTHORED_REF(SceneObject, claimableArea);
    AUTHORED_REF(SceneObject, bgRoot);

    OwnedCallback<float> initCallback;
    AwardSpotlightType currentSpotlightType = AwardSpotlightType::None;
};

/// The awards section of home: the user's first claimable set award, and once none is left, up to six
/// award-progress rows, three a page.
class AwardSpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int VISIBLE_ITEM_COUNT = 3;
    static constexpr int VISIBLE_ITEM_PAGES = 2;
    static constexpr int MAX_CLAIMABLE_AWARDS = 10;
    static constexpr auto FeatureKey = "HomeModule_Awards";
    static constexpr auto ParentKey = "Awards";

    using Component::Component;

    Task<> FetchAwardsAsync();
    void ResetData();
    void ResizeOnInit(float height);
    void OnClicked();
    void OnAwardClaimed();
    void OnRedemptionAcquired(const Redemption::RedemptionAcquiredEvent& evt);

protected:
    void Start() override;
    void OnEnable() override;

private:
    AUTHORED_REQUIRED(FeatureSpotlightView, view);
    AUTHORED_REQUIRED(LayoutElement, rootLayout);

    QList<SpotlightDataPtr> awardSpotlightData;
    std::shared_ptr<QList<Awards::AwardModelPtr>> claimableAwards =
        std::make_shared<QList<Awards::AwardModelPtr>>();
    QList<Awards::AwardProgressModelPtr> progressModels;
    FeatureState featureState = FeatureState::Off;
    bool collectiblesAcquiredSinceRefresh = false;
};

} // namespace Vexlin::Home
