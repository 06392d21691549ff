#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/objects/Component.h"
#include "features/arcade/data/ArcadeService.h"
#include "features/arcade/data/PrizeModel.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "ui/loading/LoadingGuard.h"

#include <QHash>

namespace Vexlin {
class Canvas;
}

namespace Vexlin::Arcade {

class IArcadeView;

/// The play of the arcade, whatever shows it: loads the prizes and the wallet, lays out the slots, prices
/// and counts, sends a play and delivers its reward, and keeps input blocked meanwhile. A screen derives
/// from it with its view, and only animates what it is told.
class ArcadeControllerBase : public Component {
    Q_OBJECT

public:
    static constexpr int EARNED_ENERGY_CAP = 1;
    static constexpr auto ARCADE_ENERGY_PLACEMENT = "ArcadeEnergy";

    using Component::Component;

    Task<> FindAvailable();
    Task<> Refresh();
    Task<> RefreshTickets();
    Task<> CreatePrizes();
    Task<> StartAction();
    Task<> StartCelebration();
    void Reload();
    void UpdateEnergyCount(double secondsToNextTicket = 0);
    void SetCost();
    void StartTicketTimer();
    void StartRefreshTimer();
    void HandlePlayArcadePressed();
    void HandleEarnEnergyPressed();
    void HandleSpinButtonNoEnergyPressed();
    void HandleArcadeEnergyAcquired();
    void AdvertiseToEarnEnergy();
    void ToggleEarnEnergyBlock();
    void OnArcadeEmpty();
    void OnArcadeOutOfEnergy();
    void NavigateToCardDetailView(const Collectibles::CollectibleModelPtr& model);
    void OnAvatarClicked(const Customization::AvatarDefinitionPtr& avatarDef);
    void RemoveFromArcade(int prizeIndex);

    const std::optional<PrizeModel>& GetPrizeModel() const { return prizeModel; }
    const QHash<int, Customization::AvatarDefinitionPtr>& AvatarDefs() const { return avatarDefs; }

protected:
    /// The screen's view.
    virtual IArcadeView& View() const = 0;
    /// What the screen shows of a play the server has answered.
    virtual void OnStartAction(const ArcadeService::ArcadePlayResponse& data) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    AUTHORED_REF(Canvas, canvas);

    std::optional<PrizeModel> prizeModel;
    QHash<int, Customization::AvatarDefinitionPtr> avatarDefs;

private:
    void SetImages(const QList<PrizeType>& types);
    void OnTicketTimerEnd();
    void OnRefreshTimerEnd();
    void ShowTargetedLoadingScreen();
    void HideTargetedLoadingScreen();
    void ShowServerError(bool reloadAfter);
    void StartFindAvailable() { FindAvailable(); }
    void StartRefreshTickets() { RefreshTickets(); }
    void StartRefresh() { Refresh(); }

    Ref<SceneObject> loadingScreen;
};

} // namespace Vexlin::Arcade
