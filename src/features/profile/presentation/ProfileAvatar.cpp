/*
 * Shows an avatar's name and loads its picture by URL, with a token per load so that a superseded
 * one neither cleans up nor calls back. A customization is unpacked by the base and passed to the
 * virtual Initialize, which in Avatar leads to SetImage.
 */
#include "features/profile/presentation/ProfileAvatar.h"

#include "core/config/URLs.h"
#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Profile {

void ProfileAvatar::Initialize(const Customization::AvatarDefinitionPtr&, Completion, bool,
                               const std::optional<QString>&) {
    hasCleaned = false;
}

void ProfileAvatar::Initialize(const Customization::ProfileCustomizationPtr& customization,
                               Completion completeCb) {
    // A missing customization only cleans up, while a missing definition inside one goes on to the
    // virtual Initialize, where Avatar shows its default name.
    if (!customization) {
        Cleanup();
        return;
    }
    Initialize(customization->AvatarDefinition, std::move(completeCb), false, std::nullopt);
}

void Avatar::Awake() {
    if (button) {
        button->Clicked.Add(this, [this] {
            if (OnClick) {
                OnClick();
            }
        });
    }
}

void Avatar::OnDestroy() {
    OnClick = {};
}

void Avatar::Initialize(const Customization::AvatarDefinitionPtr& avatarData, Completion completeCb,
                        bool largeImage, const std::optional<QString>& nullNameOverride) {
    // Set before the check, because Cleanup marks the avatar as cleaned again when there is no
    // definition.
    hasCleaned = false;
    if (!avatarData) {
        Cleanup();
        nameText.SetText(nullNameOverride.value_or(DefaultName));
        return;
    }
    nameText.SetText(avatarData->Name());
    SetImage(largeImage ? avatarData->ImageLarge() : avatarData->Image(), std::move(completeCb), true);
}

Task<> Avatar::SetImage(QString imageId, Completion completeCb, bool useCachedTexture) {
    // Each load takes a new token, which retires the load before it.
    const CancellationToken current = load.Renew();
    textureFetch->Init(URLs::GetProfileAvatarImageUrl(imageId), image);
    const auto picture = co_await textureFetch->FetchAsync(useCachedTexture);
    if (current.IsCancelled()) {
        co_return;
    }
    const bool shown = picture.Texture != nullptr;
    if (!shown) {
        // Cleanup cancels this load's token too, but the check above has already passed, so the
        // callback still reports false.
        Cleanup();
    }
    completeCb(shown);
}

void Avatar::Cleanup() {
    textureFetch->Cleanup();
    load.Cancel();
    hasCleaned = true;
}

void Avatar::ToggleInteractability(bool interactable) {
    button.SetInteractable(interactable);
}

} // namespace Vexlin::Profile
