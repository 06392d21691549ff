/*
 * Runs a share panel: enabling it hooks up the buttons, raises its camera and listens for the back
 * button, and disabling it undoes all three. The share buttons pass the stored share data to the
 * manager for their platform, so InitShareData has to come first for them to have an effect.
 */
#include "features/sharing/presentation/ShareToSocialBlock.h"

#include "engine/controls/Button.h"
#include "engine/space/Camera.h"
#include "features/sharing/business/ShareToSocialMediaManager.h"
#include "platform/device/Device.h"
#include "platform/storage/DataFolder.h"
#include "ui/navigation/BackButtonManager.h"

namespace Vexlin::Sharing {

// OnEnable and OnDisable walk this same list, so a button added here is both connected and
// disconnected.
QList<std::pair<Ref<Button>, void (ShareToSocialBlock::*)()>> ShareToSocialBlock::Bindings() const {
    return {
        {facebookButton, &ShareToSocialBlock::ShareToFacebook},
        {twitterButton, &ShareToSocialBlock::ShareToTwitter},
        {instagramButton, &ShareToSocialBlock::ShareToInstagram},
        {otherButton, &ShareToSocialBlock::ShareToOther},
        {copyLinkButton, &ShareToSocialBlock::CopyLink},
        {closeButtonX, &ShareToSocialBlock::Close},
        {closeButtonScrim, &ShareToSocialBlock::Close},
    };
}

void ShareToSocialBlock::OnEnable() {
    closeButtonScrim->Object()->SetActive(true);
    for (const auto& [button, handler] : Bindings()) {
        if (button) {
            button->Clicked.Add(this, handler);
        }
    }
    if (shareToSocialCamera) {
        // Remembered even when the depth stays as it is, because OnDisable writes it back in
        // either case: 10 becomes 70 and returns to 10, while 80 is left alone.
        regularCameraDepth = shareToSocialCamera->Depth();
        if (regularCameraDepth < HIGHER_CAMERA_DEPTH) {
            shareToSocialCamera->SetDepth(HIGHER_CAMERA_DEPTH);
        }
    }
    BackButtonManager::AddHandler(this, &ShareToSocialBlock::BackButtonTriggered);
}

void ShareToSocialBlock::OnDisable() {
    for (const auto& [button, handler] : Bindings()) {
        if (button) {
            button->Clicked.Remove(this, handler);
        }
    }
    if (shareToSocialCamera) {
        shareToSocialCamera->SetDepth(regularCameraDepth);
    }
    BackButtonManager::RemoveHandler(this, &ShareToSocialBlock::BackButtonTriggered);
}

bool ShareToSocialBlock::BackButtonTriggered() {
    Close();
    return true;
}

void ShareToSocialBlock::ShareTo(SocialSharePlatform platform) {
    const auto manager = ShareToSocialMediaManager::Instance();
    if (!data || !manager) {
        return;
    }
    manager->Share(data->For(platform));
}

void ShareToSocialBlock::CopyLink() {
    if (data) {
        // Every share is a picture, so the link is always the picture's.
        Device::SetClipboardText(DataFolder::File(IMAGE_FILE_NAME));
    }
}

// The scrim is switched off separately from this object; OnEnable shows it again.
void ShareToSocialBlock::Close() {
    closeButtonScrim->Object()->SetActive(false);
    Object()->SetActive(false);
}

} // namespace Vexlin::Sharing
