/*
 * Downloads the texture for one address, puts it on a raw image and keeps track of what must be
 * given back to the texture manager. `Init` sets address and placeholder, the fetch methods meet
 * in `FetchAsync(caching, checkHash)`, and `Cleanup` cancels, releases and clears the address.
 * `cts` belongs to the newest request and `textureTask` follows the last download started, which
 * is how a new request finds and ends the one before. `fetchedTexture` and `fetchedUrl` are set
 * and cleared together.
 */
#include "ui/widgets/images/TextureFetchAsync.h"

#include "core/assets/TextureManager.h"
#include "core/logging/ConsoleLog.h"
#include "engine/controls/RawImage.h"
#include "engine/tasks/Tasks.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin {
namespace {

constexpr ConsoleLog Log("TextureFetchAsync");

} // namespace

TexturePtr TextureFetchAsync::Asset() const {
    if (!loadingTexture.isEmpty()) {
        return Texture::Load(loadingTexture);
    }
    return Loader.Get();
}

Ref<RawImage> TextureFetchAsync::Target() const {
    return rawImage;
}

bool TextureFetchAsync::HasPlaceholderSource() const {
    return !loadingTexture.isEmpty() || !Loader.AssetCategory.isEmpty();
}

void TextureFetchAsync::Awake() {
    // An address here means `Init` ran before `Awake`, and the image already shows what it should.
    if (!url.isEmpty()) {
        return;
    }
    if (!rawImage) {
        rawImage = GetComponent<RawImage>();
    }
    // The loader always exists, so an image without a picture shows the placeholder, or nothing at all.
    if (rawImage && !rawImage->HasTexture()) {
        SetNotLoaded();
    }
}

void TextureFetchAsync::OnDestroy() {
    // After a cleanup the address is empty and there is nothing left to undo.
    if (!url.isEmpty()) {
        Cleanup(enableCaching);
    }
}

void TextureFetchAsync::Init(const QString& newUrl, const Ref<RawImage>& image) {
    if (image) {
        rawImage = image;
    }
    // The same address again keeps the picture, so the next fetch can return it at once. A running
    // download is not cancelled here; `Cleanup` does that.
    if (url.isEmpty() || url != newUrl) {
        // The picture of the old address would be lost on the image, so it is given back now.
        ReleaseFetched(enableCaching);
        SetNotLoaded();
    }
    url = newUrl;
}

bool TextureFetchAsync::IsTextureValid() const {
    if (!rawImage || !rawImage->HasTexture()) {
        return false;
    }
    const TexturePtr& shown = rawImage->GetTexture();
    if (!loadingTexture.isEmpty() && shown == Texture::Load(loadingTexture)) {
        return false;
    }
    return !Loader.IsImage(shown);
}

void TextureFetchAsync::SetNotLoaded() {
    if (!rawImage) {
        return;
    }
    rawImage->SetTexture(Asset());
    // With neither texture nor loader category the image is made transparent. `InternalFetchAsync`
    // sets the alpha back to 1 when a picture arrives.
    if (!rawImage->HasTexture() && Loader.AssetCategory.isEmpty()) {
        rawImage->SetAlpha(0);
    }
}

Task<TexturePtr> TextureFetchAsync::Fetch() {
    const TextureResult result = co_await FetchAsync(true);
    co_return result.Texture;
}

Task<TextureResult> TextureFetchAsync::FetchAsync(bool caching) {
    return FetchAsync(caching, false);
}

Task<TextureResult> TextureFetchAsync::FetchHashedAsync() {
    return FetchAsync(true, true);
}

Task<TextureResult> TextureFetchAsync::FetchAsync(bool caching, bool checkHash) {
    // Kept for later releases: `Init`, `OnDestroy` and the plain `Cleanup` give the picture back
    // with the caching choice of the last request.
    enableCaching = caching;
    // A real picture on the image answers the request without a download. A changed address gets
    // past this check because `Init` has put the placeholder back.
    if (IsTextureValid()) {
        co_return TextureResult{rawImage->GetTexture(), {}};
    }
    if (textureTask) {
        // Asked before the cancellation, which may end the previous fetch on the spot.
        const bool supersedes = textureTask.IsRunning();
        if (cts && !cts->IsCancelled()) {
            cts->Cancel();
        }
        // The new source is in place before any waiting, so a still later request can cancel this
        // one. The token is held locally because that request replaces `cts`. If A is downloading
        // and B and then C are asked for at once, B cancels A, C cancels B's token, B returns as
        // cancelled and C alone downloads.
        cts.emplace();
        const CancellationToken token = cts->Token();
        if (supersedes) {
            co_await UnlessCancelled(textureTask);
            // The download starts no sooner than the next frame, so that of the fetches asked for at one
            // moment only the last downloads.
            if (!token.IsCancelled()) {
                co_await UnlessCancelled(NextFrame(token));
            }
            if (token.IsCancelled()) {
                co_return TextureResult::Cancelled();
            }
        }
    } else {
        cts.emplace();
    }
    const Task<TextureResult> fetch = InternalFetchAsync(caching, checkHash);
    textureTask = WhenEnded(fetch);
    co_return co_await fetch;
}

Task<> TextureFetchAsync::WhenEnded(Task<TextureResult> fetch) {
    co_await UnlessCancelled(fetch);
}

Task<TextureResult> TextureFetchAsync::InternalFetchAsync(bool caching, bool checkHash) {
    // There is room for one owed texture, so the old one goes back before a new one can take its
    // place.
    ReleaseFetched(caching);
    SetNotLoaded();
    // No address is not a failure: the placeholder stays and the result has neither picture nor
    // error.
    if (url.isEmpty()) {
        co_return TextureResult{};
    }
    if (loadingScreen) {
        loadingScreen->Show(loadingScreenType, true);
    }
    // `Init` or `Cleanup` can change `url` during the download, and the texture must be given back
    // under the address it was fetched for.
    const QString fetchUrl = url;
    const CancellationToken token = cts->Token();
    const TextureResult result = co_await Download(fetchUrl, token, caching, checkHash);

    // A cancelled download touches neither the image nor the loading overlay, which by now may
    // belong to a newer request.
    if (token.IsCancelled()) {
        if (result.Texture) {
            // Nobody will show it, so it goes straight back.
            TextureManager::Instance()->FreeTexture(fetchUrl, result.Texture, caching);
        }
        co_return TextureResult::Failure(result.Error);
    }
    HideLoading();
    if (!result.Texture) {
        Log.Error("{0}", result.Error);
        co_return TextureResult::Failure(result.Error);
    }
    if (rawImage) {
        rawImage->SetTexture(result.Texture);
        result.Texture->setObjectName(fetchUrl);
        if (!HasPlaceholderSource()) {
            rawImage->SetAlpha(1);
        }
    }
    // Recorded even without an image, so that `ReleaseFetched` can find it.
    fetchedTexture = result.Texture;
    fetchedUrl = fetchUrl;
    co_return TextureResult{result.Texture, {}};
}

/// The download, with its failure already put into words.
Task<TextureResult> TextureFetchAsync::Download(QString fetchUrl, CancellationToken token, bool caching,
                                                bool checkHash) {
    const QString cancelled = Format("Could not fetch '{0}' because the request was cancelled", fetchUrl);
    TextureResult result;
    try {
        const SingletonRef<TextureManager> manager = TextureManager::Instance();
        result = co_await (checkHash ? manager->FetchHashedTextureAsync(fetchUrl, token)
                                     : manager->FetchTextureAsync(fetchUrl, token, caching));
    } catch (const std::exception& exception) {
        // An exception after cancellation is reported as a cancellation and not logged as an
        // error.
        if (token.IsCancelled()) {
            co_return TextureResult::Failure(cancelled);
        }
        Log.Error("Caught an exception in Fetch: '{0}'. Exception Stack: {1}", fetchUrl, exception.what());
        co_return TextureResult::Failure(
            Format("Failed to fetch '{0}' because of an error: {1}", fetchUrl, exception.what()));
    }
    // A texture that arrived despite the cancellation is passed on with the message, because
    // `InternalFetchAsync` has to free it.
    if (token.IsCancelled()) {
        co_return TextureResult{result.Texture, cancelled};
    }
    if (!result.Texture && !result.Error.isEmpty()) {
        co_return TextureResult::Failure(
            Format("Failed to fetch '{0}' because of an error: {1}", fetchUrl, result.Error));
    }
    if (!result.Texture) {
        co_return TextureResult::Failure(
            Format("Failed to fetch '{0}' because of an unknown error", fetchUrl));
    }
    co_return result;
}

void TextureFetchAsync::Cleanup(bool cacheTexture) {
    if (cts && !cts->IsCancelled()) {
        cts->Cancel();
    }
    // The answer comes from the texture on the image, so it is taken before that texture is given
    // back.
    const bool showsPicture = IsTextureValid();
    // Given back even when no image shows it, so that a component without one leaks nothing.
    ReleaseFetched(cacheTexture);
    if (showsPicture) {
        SetNotLoaded();
    }
    HideLoading();
    url.clear();
}

void TextureFetchAsync::ReleaseFetched(bool cacheTexture) {
    if (!fetchedTexture) {
        return;
    }
    if (const SingletonRef<TextureManager> manager = TextureManager::Instance()) {
        manager->FreeTexture(fetchedUrl, fetchedTexture, cacheTexture);
    }
    // Clearing both makes a second release return early, so a texture is given back once.
    fetchedTexture.reset();
    fetchedUrl.clear();
}

void TextureFetchAsync::HideLoading() {
    if (loadingScreen) {
        loadingScreen->Hide();
    }
}

} // namespace Vexlin
