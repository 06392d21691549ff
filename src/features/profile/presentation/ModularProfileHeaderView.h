#pragma once

#include "features/profile/presentation/ProfileHeaderView.h"

namespace Vexlin {
class Image;
class TooltipBlueprintToggler;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The newer top-section header: the plain one with the user's titles under the name, an outline and the
/// own status on the profile page, and for other users a follow button and a menu to block or report them.
class ModularProfileHeaderView : public ProfileHeaderView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfileHeaderView::ProfileHeaderView;

    void SetProfile(const std::optional<ProfileViewModel>& data, bool animate) override;
    void InitAsEmpty() override;
    void ToggleFollowingImage(bool show) override;
    /// The own profile page's look, for `data` or the profile shown.
    void SetProfilePageView(bool profileView, const std::optional<ProfileViewModel>& data = {});
    /// Whether the screen under the header is a profile page, which carries its own follow button: the header
    /// then leaves its own out, so that the screen has one, and the two never disagree.
    void SetFollowOnPage(bool onPage) { followOnPage = onPage; }
    Task<> ToggleFollowing();

    const Customization::ProfileCustomizationPtr& GetProfileCustomization() const {
        return profileCustomization;
    }
    const QList<QUrl>& StatusPopupSprites() const { return statusPopupSprites; }
    /// The menu of another user's action button offers to block them, or to unblock them while they are.
    void SetActionMenu();

    Event<> OnOnlineStatusButtonClicked;
    Event<> OnCustomizeButtonClicked;

protected:
    void Awake() override;
    void OnEnable() override;
    /// The header's avatar and titles come from one answer, so it always asks for the whole customization.
    Task<> FetchAvatarAsync(QString avatarId, bool animate, CancellationToken token) override;
    void SetCustomization(const Customization::ProfileCustomizationPtr& customization, bool animate) override;

private:
    /// Shows the titled name block, or the name alone on its line.
    void SetTitles(bool on);
    void ClearSoloName();
    void CopyNameToSoloLine();
    void FillStatusBar();

    /// The name line of a user without titles.
    AUTHORED_REF(TextItem, userNameSoloText);
    /// The block of the name over the titles, and the line of the name alone.
    AUTHORED_REF(SceneObject, userNameRoot);
    AUTHORED_REF(SceneObject, userNameSoloRoot);
    AUTHORED_REF(SceneObject, followingImageSolo);
    AUTHORED_REQUIRED(TextItem, userTitle);
    AUTHORED_REF(SceneObject, customizeIcon);
    AUTHORED_REF(ButtonPresenter, customizeButton);
    AUTHORED_REQUIRED(SceneObject, onlineStatusPanel);
    AUTHORED_REQUIRED(TextItem, onlineStatusText);
    AUTHORED_REQUIRED(ProfileStatusIndicator, infoBarOnlineStatusIndicator);
    AUTHORED_REF(SceneObject, profileHeaderOutline);
    AUTHORED_REQUIRED(SceneObject, otherUser);
    AUTHORED_REQUIRED(ButtonPresenter, followButton);
    /// The action button's menu: its active rows while the user is not blocked, its inactive ones while they
    /// are.
    AUTHORED_REQUIRED(TooltipBlueprintToggler, tooltipBlueprintToggler);
    AUTHORED_REQUIRED(ButtonPresenter, onlineStatusButton);
    /// The pictures of the status chooser's four rows.
    AUTHORED(QList<QUrl>, statusPopupSprites);
    /// Behind the header: one picture for the user's own profile, another for everyone else's.
    AUTHORED_REF(Image, profileBackground);
    AUTHORED(QUrl, localUserBackgroundSprite);
    AUTHORED(QUrl, otherUserBackgroundSprite);

    bool profileDetailActive = false;
    /// A profile has been shown once.
    bool initialized = false;
    bool followOnPage = false;
    Customization::ProfileCustomizationPtr profileCustomization;
};

} // namespace Vexlin::Profile
