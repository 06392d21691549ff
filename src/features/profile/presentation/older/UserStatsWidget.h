#pragma once

#include "engine/tasks/Cancellation.h"
#include "features/profile/presentation/older/ProfileWidget.h"

namespace Vexlin {
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {

/// A collector in figures on the older profile page: cards, coins, gems, collection score, experience,
/// trophies and trade rating, each button leading to its screen while its feature is on.
class UserStatsWidget : public ProfileWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfileWidget::ProfileWidget;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;

protected:
    void Awake() override;

private:
    Task<> LoadTrophyCount(QString profileId);
    void HandleCardCount();
    Task<> HandleCoins();
    void HandleCollectionScore();
    void HandleTrophies();

    AUTHORED_REF(ButtonPresenter, cardCountButton);
    AUTHORED_REF(ButtonPresenter, coinsButton);
    AUTHORED_REF(ButtonPresenter, diamondsButton);
    AUTHORED_REF(ButtonPresenter, collectionScoreButton);
    AUTHORED_REF(ButtonPresenter, xpButton);
    AUTHORED_REF(ButtonPresenter, trophiesButton);
    AUTHORED_REQUIRED(LoadingScreenController, trophiesLoadingScreen);
    AUTHORED_REF(TextItem, tradeRatingText);
    AUTHORED_REF(TextItem, ratingsCountText);
    AUTHORED(QString, tradeRatingTemplate, "<b><size=24>{0}</size></b>/5");

    CancellationSource trophyCount;
    std::optional<ProfileViewModel> profileViewModel;
};

} // namespace Vexlin::Profile
