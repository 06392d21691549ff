#pragma once

#include "engine/tasks/Cancellation.h"
#include "features/profile/presentation/modules/ProfilePanelModule.h"

namespace Vexlin {
class LoadingScreenController;
class RatingStars;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {

/// Who a collector is in figures: collection score, currencies, trade rating, experience, cards and trophies,
/// each leading to its screen.
class UserInfoPanelModule : public ProfilePanelModule {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto UnknownCount = "-";

    using ProfilePanelModule::ProfilePanelModule;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;

    /// The score's line: its rank among collectors, too low to rank, or nothing at exactly the limit.
    static QString CollectionScoreText(double score, std::optional<float> percentile);

protected:
    void Awake() override;
    void OnDestroy() override;

    std::optional<ProfileViewModel> profileViewModel;

private:
    Task<> LoadTrophies(QString profileId);
    void HideTrophiesLoading();
    void HandleCardsOwned();
    void HandleCollectionScore();
    void HandleTrophy();

    AUTHORED_REF(Button, overallXPButton);
    AUTHORED_REF(Button, collectionScoreButton);
    AUTHORED_REF(Button, diamondButton);
    AUTHORED_REF(Button, coinButton);
    AUTHORED_REF(Button, trophyButton);
    AUTHORED_REF(Button, cardsOwnedButton);
    AUTHORED_REF(TextItem, coinTitleText);
    AUTHORED_REF(TextItem, gemTitleText);
    AUTHORED_REF(TextItem, cardsTitleText);
    AUTHORED_REF(TextItem, trophiesTitleText);
    AUTHORED_REF(TextItem, tradeScoreText);
    AUTHORED_REF(TextItem, progressionXPText);
    AUTHORED_REF(TextItem, collectionScoreTextField);
    AUTHORED_REF(TextItem, gemsTextField);
    AUTHORED_REF(TextItem, coinsTextField);
    AUTHORED_REF(TextItem, itemsOwnedTextField);
    AUTHORED_REF(TextItem, trophiesTextField);
    AUTHORED_REF(RatingStars, tradeScore);
    AUTHORED_REF(LoadingScreenController, trophiesLoadingScreen);

    CancellationSource cancellationTokenSource;
};

/// The same figures of another collector, with a way to their trophy case.
class OtherUserInfoPanelModule : public UserInfoPanelModule {
    Q_OBJECT
    QML_ELEMENT

public:
    using UserInfoPanelModule::UserInfoPanelModule;

protected:
    void Awake() override;

private:
    AUTHORED_REF(Button, oppTrophyButton);
};

} // namespace Vexlin::Profile
