/*
 * Declares the panel module for the user's own status. SetData draws it, and the private handlers
 * change the preference and draw it again.
 */
#pragma once

#include "features/profile/presentation/modules/ProfilePanelModule.h"

namespace Vexlin {
class Image;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The user's own online status, its chooser, and the way to the settings.
class OnlineStatusIndicatorModule : public ProfilePanelModule {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfilePanelModule::ProfilePanelModule;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;

protected:
    // Button taps are handled only between OnEnable and OnDisable.
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleStatusButton();
    // Takes a position in the manager's StatusPreferenceOrder, not a status value.
    void HandleStatusChosen(int index);
    void ShowOwnAgain();

    AUTHORED_REF(TextItem, onlineStatusText);
    AUTHORED_REQUIRED(Button, onlineStatusButton);
    AUTHORED_REQUIRED(Button, settingsButton);
    AUTHORED_REF(Image, statusImage);
    AUTHORED(QUrl, onlineSprite);
    AUTHORED(QUrl, offlineSprite);
    AUTHORED(QUrl, awaySprite);
    // Used only for the friends-only preference; an unrecognised preference gets onlineSprite.
    AUTHORED(QUrl, friendsOnlySprite);
};

} // namespace Vexlin::Profile
