#pragma once

#include "engine/objects/Component.h"
#include "features/sharing/business/SocialShareData.h"

#include <optional>

namespace Vexlin {
class Button;
class Camera;
} // namespace Vexlin

namespace Vexlin::Sharing {

/// The share shelf of a detail screen: the three social apps, any other app, and a copy of the picture's
/// path. The screen gives it what to share and shows it.
class ShareToSocialBlock : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto VIDEO_FILE_NAME = "video.gif";
    static constexpr auto IMAGE_FILE_NAME = "file.png";
    static constexpr float HIGHER_CAMERA_DEPTH = 70;

    using Component::Component;

    void InitShareData(SocialShareData shareData) { data = std::move(shareData); }
    const std::optional<SocialShareData>& Data() const { return data; }
    bool BackButtonTriggered();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShareTo(SocialSharePlatform platform);
    void ShareToFacebook() { ShareTo(SocialSharePlatform::FACEBOOK); }
    void ShareToTwitter() { ShareTo(SocialSharePlatform::TWITTER); }
    void ShareToInstagram() { ShareTo(SocialSharePlatform::INSTAGRAM); }
    void ShareToOther() { ShareTo(SocialSharePlatform::OTHER); }
    void CopyLink();
    void Close();
    QList<std::pair<Ref<Button>, void (ShareToSocialBlock::*)()>> Bindings() const;

    AUTHORED_REF(Button, facebookButton);
    AUTHORED_REF(Button, twitterButton);
    AUTHORED_REF(Button, instagramButton);
    AUTHORED_REF(Button, otherButton);
    AUTHORED_REF(Button, copyLinkButton);
    AUTHORED_REF(Button, closeButtonX);
    AUTHORED_REQUIRED(Button, closeButtonScrim);
    AUTHORED_REF(Camera, shareToSocialCamera);

    float regularCameraDepth = 0;
    std::optional<SocialShareData> data;
};

} // namespace Vexlin::Sharing
