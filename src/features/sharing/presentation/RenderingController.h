#pragma once

#include "engine/objects/Component.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/tasks/Cancellation.h"
#include "features/sharing/business/ShareRenderer.h"
#include "features/trophies/presentation/TrophyItems.h"

#include <QSize>

namespace Vexlin {
class Camera;
class TextItem;
template <class... Args>
class Event;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Profile {
class ProfileAvatar;
} // namespace Vexlin::Profile

namespace Vexlin::Sharing {

/// Builds the shared item in the render scene with its caption and background, draws it once off the screen,
/// and gives the picture, which it also writes as "file.png" to the data folder.
class RenderingController : public Component, public IShareRenderer {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto VIDEO_FILE_NAME = "video.mp4";
    static constexpr int Samples = 8;
    /// The earliest year that the copyright line names.
    static constexpr int FirstCopyrightYear = 2024;

    using Component::Component;

    Task<RenderResult> RenderAsync(SocialShareData data) override;
    /// Draws the scene once and writes the picture; `progress` hears whole percentages.
    Task<QImage> RenderImageCollectibleAsync(std::function<void(int)> progress);

    void ShowTextAndBackgroundForUsersCollectible();
    Task<> ShowTextAndBackgroundForOthersCollectible(QString ownerID);
    void HideCollectionText();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Task<bool> LoadImage(std::shared_ptr<Collectibles::CollectibleModel> card);
    Task<QImage> LoadAvatar(SocialShareData data, std::function<void(int)> progress);
    Task<QImage> LoadTrophy(SocialShareData data, std::function<void(int)> progress);
    void ReturnObjectsToPool();
    static void HandleReportProgress(int percent, const std::function<void(int)>& progress);
    void ShowRoot(SocialShareType type);
    void SetCaption(const QString& userName);

    AUTHORED(QSize, shareTexture, QSize(1080, 1350));
    AUTHORED_REF(SceneObject, collectibleAttachPoint);
    AUTHORED_REQUIRED(Camera, renderingCamera);
    AUTHORED_REQUIRED(TextItem, text);
    AUTHORED_REQUIRED(Profile::ProfileAvatar, avatar);
    AUTHORED_REQUIRED(TextItem, avatarText);
    AUTHORED_REF(SceneObject, collectibleRoot);
    AUTHORED_REF(SceneObject, avatarRoot);
    AUTHORED_REF(SceneObject, trophyRoot);
    AUTHORED_REF(SceneObject, background1);
    AUTHORED_REF(SceneObject, background2);
    /// The copyright line, where the picture has one.
    AUTHORED_REF(TextItem, copyrightText);
    AUTHORED(QString, copyrightTemplate, "© {0} {1}");
    AUTHORED_REF(SceneObject, canvas);

    RenderTexturePtr target;
    Ref<Collectibles::CollectibleController> collectibleController;
    Ref<Trophies::TrophyController> trophyController;
    std::optional<CancellationSource> cancellationTokenSource;
};

/// A start-up system of the render scenes that holds nothing.
class RenderingManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
};

} // namespace Vexlin::Sharing
