#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/tasks/Cancellation.h"
#include "features/home/presentation/modules/ClaimableModuleBase.h"

namespace Vexlin::Collectibles {
class CollectibleController;
struct RedemptionAcquiredEvent;
} // namespace Vexlin::Collectibles

namespace Vexlin::Home {

struct HomeScreenRefreshedEvent;

/// The module of the user's newest cards, in the home of modules: each card opens the card detail on the
/// same list. It fetches when made, on every refresh of home, and once when it comes into view after cards
/// arrived while it was out of it.
class RecentlyCollectedPanel : public ClaimableModuleBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using ClaimableModuleBase::ClaimableModuleBase;

    FeatureState GetFeatureState() const override;
    Task<> FetchRecentlyCollectedCards();
    void OnCollectible(int i);

    /// The cards of the last fetch that ended, of any panel.
    static QList<Collectibles::CollectibleModelPtr>& Collectibles();
    int ShownCount() const { return static_cast<int>(collectibleControllers.size()); }
    bool CollectiblesAcquiredSinceRefresh() const { return collectiblesAcquiredSinceRefresh; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void GenerateCollectibles();
    void RemoveCollectibles();
    void OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent& event);
    void OnHomeScreenRefreshed(const HomeScreenRefreshedEvent& event);

    /// Where the cards go, each in a cell of its own.
    AUTHORED_REQUIRED(SceneObject, attachRoot);
    AUTHORED_TEMPLATE(cellTemplate);

    QList<Collectibles::CollectibleModelPtr> ourCollectibles;
    std::optional<CancellationSource> cancellationTokenSource;
    bool collectiblesAcquiredSinceRefresh = false;
    QList<Ref<Collectibles::CollectibleController>> collectibleControllers;
    QList<Ref<SceneObject>> cells;
    std::shared_ptr<Collectibles::CollectibleCreationData> collectibleCreationData;
};

} // namespace Vexlin::Home
