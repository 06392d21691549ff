#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "features/customization/data/ProfileCustomization.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/layout/data/LayoutModes.h"

namespace Vexlin {
class ButtonPresenter;
class RoosterItem;
class TextItem;
class TransitionEnhanceable;
} // namespace Vexlin

namespace Vexlin::Profile {

class ProfileAvatar;
class ProfileCelebration;
class ProfileStatusIndicator;

/// The compact picture of one user: name, avatar, coins and gems, collection score, trade rating, a following
/// badge and the online dot. Rows and cards embed it; the top section keeps one on the signed-in user.
class ProfileHeaderView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int CURRENCY_DECIMAL_COUNT = 0;
    static constexpr int COLLECTION_SCORE_DECIMAL_COUNT = 2;
    static constexpr float COUNT_OVER_TIME = 1.0F;
    /// A count that nobody knows.
    static constexpr int UnknownCount = std::numeric_limits<int>::min();

    /// Opens a profile's screen. Left empty until the profile screens exist.
    static inline std::function<void(const ProfileViewModel& profile, bool isOwn)> OpenProfileScreen;

    using Component::Component;

    /// Raised with the profile id and the avatar shown.
    Event<QString, Customization::AvatarDefinitionPtr> OnAvatarClicked;
    Event<> OnMailButtonClicked;

    virtual void SetProfile(const std::optional<ProfileViewModel>& data, bool animate);
    virtual void InitAsEmpty();
    void SetDisplayMode(DisplayMode mode);
    virtual void ToggleFollowingImage(bool show);
    virtual void SetFollowImage();
    void SetTextToHighlight(const QString& text, const QColor& color);
    void SetMailButtonVisibility(bool show);
    /// The unread count on the mail button, while the inbox is on.
    void SetRooster(int count);
    void SetHeaderInteractibility(bool interactable);
    /// The mail button does nothing while the mail screen is shown, and greys out without any of its
    /// features.
    void HandleMailInteractibility(bool isMailScene);
    void Cleanup();

    const std::optional<ProfileViewModel>& ProfileData() const { return profileData; }
    /// Whether the profile shown is the signed-in user's, by id: every guest has the same name.
    bool IsOwnProfile() const;

protected:
    void Awake() override;
    void OnDestroy() override { Cleanup(); }

    virtual void FetchCustomization(bool animate);
    virtual Task<> FetchAvatarAsync(QString avatarId, bool animate, CancellationToken token);
    virtual void SetCustomization(const Customization::ProfileCustomizationPtr& customization, bool animate);
    void ShowAvatar(const Customization::AvatarDefinitionPtr& definition, bool animate);
    void SetUserName(const QString& name);
    /// The avatar takes taps only where they lead somewhere.
    void RefreshAvatarButton();
    void SetUpCurrencyButtons();

    AUTHORED_REQUIRED(TextItem, userName);
    AUTHORED_REF(ButtonPresenter, openProfileMenuButton);
    AUTHORED_REF(SceneObject, followingImage);
    AUTHORED_REF(ProfileStatusIndicator, statusIndicator);
    AUTHORED(QString, nullProfileNameTerm);
    AUTHORED(bool, guestCanOpenProfileMenu, true);
    AUTHORED_REF(SceneObject, coinRoot);
    AUTHORED_REF(TextItem, coinAmount);
    AUTHORED_REF(SceneObject, gemRoot);
    AUTHORED_REF(TextItem, gemAmount);
    AUTHORED_REF(SceneObject, collectionScoreRoot);
    AUTHORED_REF(TextItem, collectionScore);
    AUTHORED_REF(TextItem, tradeScore);
    AUTHORED_REF(SceneObject, tradeScoreRoot);
    AUTHORED_REF(SceneObject, progressionsRoot);
    AUTHORED_REQUIRED(ProfileAvatar, avatar);
    AUTHORED_REF(ProfileCelebration, coinCelebration);
    AUTHORED_REF(ProfileCelebration, gemCelebration);
    AUTHORED_REF(ProfileCelebration, collectionScoreCelebration);
    AUTHORED_REF(ProfileCelebration, avatarCelebration);
    AUTHORED_REF(ButtonPresenter, mailButton);
    AUTHORED_REF(SceneObject, mailRoot);
    AUTHORED_REF(RoosterItem, roosterItem);
    AUTHORED_REF(SceneObject, currencyPanel);
    /// The own counts lead to more of each: gems to the currency store, coins to the ways of earning them.
    AUTHORED_REF(ButtonPresenter, getMoreCurrencyButton);
    AUTHORED_REF(ButtonPresenter, getMoreCoinsButton);
    AUTHORED_REF(SceneObject, getMoreCoinsIcon);
    AUTHORED_REF(SceneObject, getMoreCurrencyIcon);
    /// Eased to 1 in the full display mode and to 0 in the others; what it grows is laid out in the template.
    AUTHORED_REF(TransitionEnhanceable, fullExpansionEnahanceable);
    /// Eased to 1 while the top section is hidden.
    AUTHORED_REF(TransitionEnhanceable, hiddenExpansionEnahanceable);

    std::optional<ProfileViewModel> profileData;
    Customization::AvatarDefinitionPtr avatarDefinition;
    CancellationSource loads;

private:
    struct Counter {
        Ref<TextItem> text;
        Ref<SceneObject> root;
        Ref<ProfileCelebration> celebration;
        int decimals = 0;
    };

    void AnimateValueChange(const Counter& counter, bool known, double start, double end);
    void ShowValue(const Counter& counter, bool known, double value);
    Task<> OpenProfileMenu();
    void HandleAvatarClicked();

    QString textToHighlight;
    QColor highlightColor;
    /// How the name label was authored to read its text, kept while a highlight marks it.
    std::optional<bool> plainNameLabel;
    QList<Routine> counts;
};

} // namespace Vexlin::Profile
