#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "features/customization/presentation/AvatarsSelectionController.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class SnapScrollCell;
class SnapScrollView;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Customization {

/// Avatars in a carousel, with what the one in the middle is to the user: their current avatar, one they can
/// choose, or one still to collect. Choosing makes it the profile's avatar; view opens the customization
/// screen.
class AvatarDetailPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TemplateName = "AvatarDetailPopupTemplate";

    using Component::Component;

    /// Opens the popup over the current screen; the customization screen's variant when `profileEdit`.
    static Ref<AvatarDetailPopup> InstantiateAvatarDetailPopup(const AvatarDetailInitializationData& data,
                                                               bool profileEdit = false);

    Task<> InitAsync(AvatarDetailInitializationData data);
    void Close();

    /// Where the avatar to show first stands among the avatars; 0 when it is not there.
    static int ViewedIndex(const AvatarDetailInitializationData& data);

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void SendUpdatedCustomization(const AvatarDefinitionPtr& selectedDef);
    virtual void OnView();

    /// The customization screen, or the sheet of it where the edition has bottom sheets.
    static void OpenCustomization(bool allowSheet);
    void HideLoading();

    bool customizationMode = false;

private:
    void OnCellAdded(const Ref<SnapScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<SnapScrollCell>& cell, int index);
    void OnCellSelected(const Ref<SnapScrollCell>& cell, int index, int displayIndex);
    void OnSelect();
    void OnShare();
    AvatarDefinitionPtr Centred() const;

    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(SnapScrollView, snapScrollView);
    AUTHORED_REQUIRED(Button, closeButton);
    AUTHORED_REQUIRED(Button, selectButton);
    AUTHORED_REQUIRED(Button, viewButton);
    AUTHORED_REQUIRED(Button, shareButton);
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REQUIRED(SceneObject, shareToSocialBlockObject);

    ProfileCustomizationPtr profileCustomization;
    std::optional<AvatarDetailInitializationData> avatarData;
    AvatarDefinitionPtr data;
    CancellationSource cancellationTokenSource;
};

/// The avatar detail of the customization screen: in customization mode a choice only tells the screen,
/// which saves it with the rest; view always opens the screen itself.
class AvatarDetailProfileEditPopup : public AvatarDetailPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TemplateName = "AvatarDetailProfileEditPopupTemplate";

    using AvatarDetailPopup::AvatarDetailPopup;

protected:
    void SendUpdatedCustomization(const AvatarDefinitionPtr& selectedDef) override;
    void OnView() override;
};

} // namespace Vexlin::Customization
