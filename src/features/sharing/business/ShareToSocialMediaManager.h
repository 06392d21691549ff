#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/sharing/business/SocialShareData.h"
#include "platform/sharing/ShareSheet.h"

#include <optional>

namespace Vexlin {
class Scene;
} // namespace Vexlin

namespace Vexlin::Sharing {

/// Sends a picture of a card, an avatar or a trophy to another app: it draws the picture in the edition's
/// render scene, hands it to the device's share sheet with a text in the user's language, and reports a
/// share that was made.
class ShareToSocialMediaManager : public MonoBehaviourSingleton<ShareToSocialMediaManager>,
                                  public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FACEBOOK_ANDROID_PACKAGE = "com.facebook.katana";
    static constexpr auto TWITTER_ANDROID_PACKAGE = "com.twitter.android";
    static constexpr auto INSTAGRAM_ANDROID_PACKAGE = "com.instagram.android";
    /// The name under which the receiving app gets the picture.
    static constexpr auto SHARED_IMAGE_NAME = "Image.png";

    using MonoBehaviourSingleton::MonoBehaviourSingleton;

    std::optional<bool> Enabled() const override { return std::nullopt; }
    Task<bool> StartupAsync() override { return Task<bool>::Completed(true); }

    Task<> Share(SocialShareData data, std::optional<CancellationToken> token = {});
    /// Ends a share whose render scene is still loading, as cancelled.
    void Reset();
    void SharePost(const QList<QImage>& pictures, const QString& video, SocialSharePlatform platform,
                   bool doesUserOwnIt, const QString& collectibleId);

    static QString GetTwitterShareText(bool doesUserOwnIt);
    static QString GetInstagramShareText(bool doesUserOwnIt);
    static QString GetGenericShareText(bool doesUserOwnIt);
    static void HandleDeleteImageOrVideo(ShareResult result, const QString& target,
                                         const QString& collectibleId);

private:
    Task<Ref<Scene>> LoadSceneAsync(QString sceneName, std::optional<CancellationToken> token);
    Routine LoadScene(QString sceneName, CancellationToken token, TaskCompletionSource<Ref<Scene>> loaded);

    Routine sceneLoad;
    std::optional<CancellationSource> cancellationTokenSource;
    std::optional<TaskCompletionSource<Ref<Scene>>> pendingLoad;
    Registration callerCancellation;
};

} // namespace Vexlin::Sharing
