#pragma once

#include "cards/items/DisplayableItemCreationData.h"
#include "engine/tasks/Cancellation.h"
#include "features/profile/presentation/ProfileAvatar.h"

namespace Vexlin::Customization {
class AvatarController;
} // namespace Vexlin::Customization

namespace Vexlin::Profile {

/// An avatar shown as an item of the avatar family, built from the avatar templates, as lists and pickers
/// show it; a tap on the item is a click on the avatar.
class ProfileAvatarController : public ProfileAvatar {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto EmptyName = "---";

    using ProfileAvatar::ProfileAvatar;

    /// `largeImage` has no effect: the item's template decides the picture.
    void Initialize(const Customization::AvatarDefinitionPtr& avatarData, Completion completeCb = {},
                    bool largeImage = false, const std::optional<QString>& nullNameOverride = {}) override;
    /// Hands the item back to the avatar factory.
    void Cleanup() override;
    /// The empty avatar, which answers no taps.
    void ShowEmpty() override;
    void ToggleInteractability(bool interactable) override;

    Ref<Customization::AvatarController> AvatarItem() const { return avatarController; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<DisplayableItems::DisplayableItemCreationData> CreationData();
    Ref<Customization::AvatarController> Make(const Customization::AvatarDefinitionPtr& definition);
    Task<> ProcessLoading(Completion completeCb, CancellationToken token);

    AUTHORED_REF(SceneObject, attach);
    AUTHORED(bool, canInteract, true);
    /// Items are small unless the template asks for the normal size.
    AUTHORED(bool, normalSize, false);
    AUTHORED_REF(TextItem, nameText);

    Ref<Customization::AvatarController> avatarController;
    std::optional<CancellationSource> cancellationTokenSource;
    std::shared_ptr<DisplayableItems::DisplayableItemCreationData> cachedCreationData =
        std::make_shared<DisplayableItems::DisplayableItemCreationData>();
};

} // namespace Vexlin::Profile
