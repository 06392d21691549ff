#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/layout/data/IInitializer.h"

#include <optional>

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Profile {

class ProfileDetailPanel;
class ProfileFavoritesShowcase;
class ProfileShortcutBar;

/// The profile screen of fixed panels, for the user's own profile and for another collector's: it fills the
/// panels, favourites and shortcuts, loads the trophy count and the mute state, refreshes the profile when
/// the user comes back, and turns each button into a screen, a popup or a follow, block or mute.
class ProfileDetailController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    /// Shows unknown values without a profile.
    virtual void SetProfile(bool isLocalUser, const std::optional<ProfileViewModel>& data);

    const std::optional<ProfileViewModel>& Shown() const { return profileViewModel; }
    bool Muted() const { return muted; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void HandleOppCuratedCollectionsClicked();
    virtual Task<> OnFollowToggle();

private:
    Task<> RefreshProfile();
    Task<> LoadTrophies(QString profileId, Ref<ProfileDetailPanel> panel);
    Task<> LoadMuteState(std::optional<ProfileViewModel> model);
    void UpdateBlockButton(const QString& profileId);
    /// The other user's panel, where the scene has one.
    void SetMuteButtonStates(std::optional<bool> state);
    void SetOtherUserButtons(bool notIgnored, bool following);
    void ShowHeader() const;
    bool IsOwnShown() const;
    QString ShownId() const;

    void HandleSettingsButtonClicked();
    void HandleCustomizeButtonClicked();
    void HandleCurrencyButtonClicked();
    void HandleCoinsButtonClicked();
    void HandleOverallXPButtonClicked();
    void HandleCollectionScoreButtonClicked();
    void HandleTrophyButtonClicked();
    void HandleOPPTrophyButtonClicked();
    void HandleCardsOwnedButtonClicked();
    void HandleCollectionButtonClicked();
    Task<> HandleFollowersButtonClicked();
    void HandleFollowingButtonClicked();
    void HandleAddFollowingButtonClicked();
    void HandleOnlineStatusButtonClicked();
    void HandleStatusPreferenceChanged(int index);
    void HandleOnTimelineButtonClicked();
    void HandleTradeButtonClicked();
    void HandleReportUserButton();
    void HandleCardListClicked();
    Task<> OnIgnoreToggle();
    void OnOppMuteToggle();
    Task<> ChangeMute();
    void HandleCardClicked(const QList<Ref<Collectibles::CollectibleController>>& cards, int index);

    AUTHORED_REQUIRED(SceneObject, localUserInfoRoot);
    /// The other user's layout, panel and favourites: a scene for the own profile alone leaves them out.
    AUTHORED_REF(SceneObject, otherUserInfoRoot);
    AUTHORED_REQUIRED(ProfileDetailPanel, localProfileDetailPanel);
    AUTHORED_REF(ProfileDetailPanel, otherProfileDetailPanel);
    AUTHORED(QList<QUrl>, statusPopupSprites);
    AUTHORED_REQUIRED(ProfileFavoritesShowcase, localFavoritesShowcase);
    AUTHORED_REF(ProfileFavoritesShowcase, otherFavoritesShowcase);

    Ref<ProfileShortcutBar> profileShortcutBar;
    std::optional<ProfileViewModel> profileViewModel;
    bool initialized = false;
    bool muted = false;
    CancellationSource muteCancellationTokenSource;
    CancellationSource trophiesCancellationTokenSource;
};

} // namespace Vexlin::Profile
