#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/customization/data/ProfileCustomization.h"

namespace Vexlin {
class Button;
class RawImage;
class TextItem;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Profile {

/// A profile's avatar as headers and rows hold it.
class ProfileAvatar : public Component {
    Q_OBJECT

public:
    using Component::Component;
    /// Told whether the picture showed, once it has loaded; it stays silent once its owner has gone.
    using Completion = OwnedCallback<bool>;

    /// Without a definition, shows `nullNameOverride` (or a stand-in) as the name and no picture.
    virtual void Initialize(const Customization::AvatarDefinitionPtr& avatarData, Completion completeCb = {},
                            bool largeImage = false, const std::optional<QString>& nullNameOverride = {});
    void Initialize(const Customization::ProfileCustomizationPtr& customization, Completion completeCb = {});
    virtual void Cleanup() { hasCleaned = true; }
    virtual void ShowEmpty() { Cleanup(); }
    virtual void ToggleInteractability(bool) {}

    OwnedCallback<> OnClick;

protected:
    bool hasCleaned = true;
};

/// An avatar that loads its picture from the asset host.
class Avatar : public ProfileAvatar {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto DefaultName = "Norka Default";

    using ProfileAvatar::ProfileAvatar;

    void Initialize(const Customization::AvatarDefinitionPtr& avatarData, Completion completeCb = {},
                    bool largeImage = false, const std::optional<QString>& nullNameOverride = {}) override;
    void Cleanup() override;
    void ToggleInteractability(bool interactable) override;
    /// Only the latest load shows its picture and calls back.
    Task<> SetImage(QString imageId, Completion completeCb, bool useCachedTexture);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_REF(RawImage, image);
    AUTHORED_REF(TextureFetchAsync, textureFetch);
    AUTHORED_REF(TextItem, nameText);
    AUTHORED_REF(Button, button);

    CancellationSource load;
};

} // namespace Vexlin::Profile
