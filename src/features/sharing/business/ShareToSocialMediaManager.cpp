/*
 * Takes a share from request to report. Share loads the render scene, lets the renderer found
 * there draw the picture, and passes it to SharePost, which fills a request for the share sheet;
 * the sheet's answer arrives in HandleDeleteImageOrVideo. The cancellation source, the pending
 * result and the load routine are members that describe a single load, so Share calls Reset before
 * it starts another. LoadScene checks the load once per frame and completes the result that Share
 * is waiting on.
 */
#include "features/sharing/business/ShareToSocialMediaManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/config/SceneNames.h"
#include "core/localization/I2Loc.h"
#include "core/memory/MemoryManager.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneLoad.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/Tasks.h"
#include "features/sharing/business/ShareRenderer.h"
#include "platform/storage/DataFolder.h"
#include "ui/loading/LoadingManager.h"

#include <QFile>

namespace Vexlin::Sharing {
namespace {

using Bundle = GameConfig::BundleName;

/// The section of an edition's Twitter and Instagram texts; empty for an edition that has none.
QString ShareSection() {
    switch (GameConfig::Bundle()) {
    case Bundle::Zezezuve:
        return "Zezezuve";
    case Bundle::Halcyra:
        return "Halcyra";
    case Bundle::Zarora:
        return "Zarora";
    case Bundle::Soccer:
        return "Soccer";
    case Bundle::Vesk:
        return "Vesk";
    case Bundle::Brask:
        return "Brask";
    // This edition uses the "Sharing" section, where GetGenericShareText also finds its texts.
    case Bundle::Tavion:
        return "Sharing";
    case Bundle::Lumaro:
        return "Lumaro";
    default:
        return {};
    }
}

QString EditionText(const char* platform, bool owned) {
    const QString section = ShareSection();
    if (section.isEmpty()) {
        return {};
    }
    // Builds keys such as "Halcyra/TWITTER_OWNED_TEXT" or "Vesk/INSTAGRAM_NEEDED_TEXT", so
    // `platform` must be in the upper case that the keys use.
    return I2Loc::Get(section + "/" + platform + (owned ? "_OWNED_TEXT" : "_NEEDED_TEXT"));
}

} // namespace

QString ShareToSocialMediaManager::GetTwitterShareText(bool doesUserOwnIt) {
    return EditionText("TWITTER", doesUserOwnIt);
}

QString ShareToSocialMediaManager::GetInstagramShareText(bool doesUserOwnIt) {
    return EditionText("INSTAGRAM", doesUserOwnIt);
}

QString ShareToSocialMediaManager::GetGenericShareText(bool doesUserOwnIt) {
    return I2Loc::Get(doesUserOwnIt ? "Sharing/GENERIC_OWNED_TEXT" : "Sharing/GENERIC_NEEDED_TEXT");
}

void ShareToSocialMediaManager::Reset() {
    if (cancellationTokenSource && !cancellationTokenSource->IsCancelled()) {
        cancellationTokenSource->Cancel();
    }
    // A stopped routine no longer polls its token, so it cannot complete the result itself; that
    // is why `pendingLoad` is completed below. Without that, the earlier Share would stay
    // suspended in LoadSceneAsync.
    sceneLoad.Stop();
    sceneLoad = {};
    // The share that waited for this load ends as cancelled, and takes its overlay away.
    if (pendingLoad) {
        pendingLoad->TrySetResult(nullptr);
        pendingLoad.reset();
    }
}

Task<> ShareToSocialMediaManager::Share(SocialShareData data, std::optional<CancellationToken> token) {
    Reset();
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const Ref<Scene> scene = co_await LoadSceneAsync(SceneNames::Render(), token);
    loading.Hide();
    if ((token && token->IsCancelled()) || !scene) {
        co_return;
    }
    Ref<IShareRenderer> controller;
    // Looks at the scene's root objects and takes the first renderer found; a renderer deeper in
    // the tree is not searched for here.
    for (const Ref<SceneObject>& root : scene->Roots()) {
        if ((controller = root->GetComponent<IShareRenderer>())) {
            break;
        }
    }
    if (!controller) {
        // Share loaded this scene, so it also has to unload it when there is nothing to draw with.
        Scenes::Unload(scene);
        co_return;
    }
    const RenderResult rendered = co_await controller->RenderAsync(data);
    if (rendered.picture) {
        // A card with a video link is shared as its picture too: nothing draws the video it would need.
        const QString video;
        // Avatars and trophies carry no collectible model, so their share is reported with an
        // empty id.
        const QString cardId = data.CollectibleModel ? data.CollectibleModel->Id() : QString();
        SharePost({*rendered.picture}, video, data.Platform, rendered.owned, cardId);
    }
    Scenes::Unload(scene);
}

Task<Ref<Scene>> ShareToSocialMediaManager::LoadSceneAsync(QString sceneName,
                                                           std::optional<CancellationToken> token) {
    // A fresh source for this load, since Reset may have left the previous one cancelled.
    cancellationTokenSource.emplace();
    TaskCompletionSource<Ref<Scene>> loaded;
    pendingLoad = loaded;
    if (token) {
        // The callback holds its own copies of the source and the result. If it runs late, it acts
        // on the load it was registered for and not on a newer one stored in the members.
        const CancellationSource source = *cancellationTokenSource;
        callerCancellation = token->Register([source, loaded] {
            if (!loaded.GetTask().IsCompleted() && !source.IsCancelled()) {
                source.Cancel();
            }
        });
    }
    sceneLoad = LoadScene(sceneName, cancellationTokenSource->Token(), loaded);
    const Ref<Scene> scene = co_await loaded.GetTask();
    co_return scene;
}

Routine ShareToSocialMediaManager::LoadScene(QString sceneName, CancellationToken token,
                                             TaskCompletionSource<Ref<Scene>> loaded) {
    const SceneLoadPtr load = Scenes::LoadAsync(sceneName);
    while (true) {
        // Checked before IsDone, so a load that finishes in the same frame as the cancellation
        // still gives null.
        if (token.IsCancelled()) {
            loaded.TrySetResult(nullptr);
            co_return;
        }
        if (load->IsDone()) {
            // The members are cleared before the result is set, because that can resume Share. A
            // Reset from then on finds no pending load, while the `loaded` parameter keeps the
            // result reachable here.
            sceneLoad = {};
            pendingLoad.reset();
            loaded.TrySetResult(Scenes::Find(sceneName));
            co_return;
        }
        co_await NextFrame();
    }
}

void ShareToSocialMediaManager::SharePost(const QList<QImage>& pictures, const QString& video,
                                          SocialSharePlatform platform, bool doesUserOwnIt,
                                          const QString& collectibleId) {
    ShareRequest request;
    // The sheet answers after SharePost has returned, so the id is captured by value.
    request.onResult = {this, [collectibleId](ShareResult result, const QString& target) {
                            HandleDeleteImageOrVideo(result, target, collectibleId);
                        }};
    // Pictures are attached only when `video` is empty, which is what Share passes. Null images
    // are left out.
    if (video.isEmpty()) {
        for (const QImage& picture : pictures) {
            if (!picture.isNull()) {
                request.pictures.append({picture, SHARED_IMAGE_NAME});
            }
        }
    }
    switch (platform) {
    // Facebook gets its package but no text.
    case SocialSharePlatform::FACEBOOK:
        request.targetPackage = FACEBOOK_ANDROID_PACKAGE;
        break;
    case SocialSharePlatform::TWITTER:
        request.targetPackage = TWITTER_ANDROID_PACKAGE;
        request.text = GetTwitterShareText(doesUserOwnIt);
        break;
    case SocialSharePlatform::INSTAGRAM:
        request.targetPackage = INSTAGRAM_ANDROID_PACKAGE;
        request.text = GetInstagramShareText(doesUserOwnIt);
        break;
    // No target package is set here, and the text is the generic one that does not depend on the
    // edition.
    case SocialSharePlatform::OTHER:
        request.text = GetGenericShareText(doesUserOwnIt);
        break;
    }
    ShareSheet::System().Open(std::move(request));
}

void ShareToSocialMediaManager::HandleDeleteImageOrVideo(ShareResult result, const QString& target,
                                                         const QString& collectibleId) {
    // Done for every result, before the check for a completed share. QFile::remove just returns
    // false when a file does not exist.
    for (const char* name : {IShareRenderer::IMAGE_FILE_NAME, "video.gif"}) {
        QFile::remove(DataFolder::File(name));
    }
    MemoryManager::UnloadUnusedAssets();
    if (result != ShareResult::Shared) {
        return;
    }
    QString reported = target;
    // Turns a package or app name into a short one: "com.facebook.katana" is reported as
    // "facebook". An unknown target is reported unchanged, and an empty one stays empty.
    for (const char* known : {"facebook", "twitter", "instagram"}) {
        if (!target.isEmpty() && target.contains(known, Qt::CaseInsensitive)) {
            reported = known;
            break;
        }
    }
    AnalyticsManager::ImmediateTrackEventMetadata(
        "collectible.share.confirmed",
        {{"collectible.definition.id", collectibleId}, {"share_platform", reported}});
}

} // namespace Vexlin::Sharing
