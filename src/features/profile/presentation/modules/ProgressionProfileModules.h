#pragma once

#include "features/profile/presentation/modules/ProfilePanelModule.h"
#include "features/progression/business/ProgressionModel.h"

namespace Vexlin::Progression {
class ProgressionSpotlightView;
class VipSpotlightView;
} // namespace Vexlin::Progression

namespace Vexlin::Profile {

/// The running season of the shown collector on their page: level, time left, the way to buy its pass and to
/// the seasons screen. Hidden while the seasons are off; an empty widget while they are paused.
class ProgressionsProfileModule : public ProfilePanelModule {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfilePanelModule::ProfilePanelModule;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;

private:
    Task<> FetchProgression(QString profileId);
    /// The no-data content, as while the feature waits.
    Task<> ShowNoSeason();
    void NavigateToProgressions();
    void OfferSeasonPass();
    Task<> PurchaseSeasonPass();
    void RefreshOwn();

    AUTHORED_REQUIRED(Progression::ProgressionSpotlightView, view);

    Progression::ProgressionModelPtr progressionModel;
};

/// The user's own VIP ladder on a profile page, with the tier to claim; it fetches again after a claim and a
/// moment after its season's time runs out. Hidden while the ladder is off; an empty widget while paused.
class VipProfileModule : public ProfilePanelModule {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int DELAY_BEFORE_REFRESH = 1500;

    using ProfilePanelModule::ProfilePanelModule;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;

    /// The one tier offered to claim: the first claimable free reward of the first past ladder that still
    /// has some; none when every past ladder is claimed.
    static Progression::ProgressionLevelModelPtr
    UnclaimedLevel(const QList<Progression::VipProgressionModelPtr>& ladders);
    /// The ladder to show: the current one, else the first.
    static Progression::VipProgressionModelPtr
    ShownLadder(const QList<Progression::VipProgressionModelPtr>& ladders);

private:
    Task<> FetchVip();
    Task<> RefreshAfterExpiry();

    AUTHORED_REQUIRED(Progression::VipSpotlightView, view);
};

} // namespace Vexlin::Profile
