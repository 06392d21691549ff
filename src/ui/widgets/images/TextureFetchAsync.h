#pragma once

#include "core/assets/AssetManager.h"
#include "core/images/TextureResult.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin {

class LoadingScreenController;
class RawImage;

/// Puts a downloaded picture into a raw image. It shows a placeholder until the picture is there, can cover
/// the image with a loading overlay meanwhile, and gives the picture back when its view cleans up. Only the
/// newest fetch of a component runs: a new one cancels the one before and waits for it to end.
///
/// Use: `Init(url, image)`, then a fetch, awaited or not, and `Cleanup()` before another picture or when the
/// view goes away.
class TextureFetchAsync : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Names the edition's fallback picture that stands in as the placeholder.
    Q_PROPERTY(QString loaderCategory READ LoaderCategory WRITE SetLoaderCategory)

public:
    /// `loadingTexture` when there is one, else the loader's picture.
    TexturePtr Asset() const;

    void Init(const QString& url, const Ref<RawImage>& image = {});

    /// The picture, or null when there is none.
    Task<TexturePtr> Fetch();
    Task<TextureResult> FetchAsync(bool enableCaching);
    /// Cached, and checked against the content hash.
    Task<TextureResult> FetchHashedAsync();
    Task<TextureResult> FetchAsync(bool enableCaching, bool checkHash);

    void Cleanup() { Cleanup(enableCaching); }
    /// Cancels the running fetch, gives the fetched picture back and shows the placeholder again.
    void Cleanup(bool cacheTexture);

    /// Whether the image shows a real picture, and not a placeholder or nothing.
    bool IsTextureValid() const;
    void SetNotLoaded();

    const QString& Url() const { return url; }
    Ref<RawImage> Target() const;
    void SetLoadingTexture(const QUrl& texture) { loadingTexture = texture; }

    TextureLoader Loader{.AssetCategory = {}};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Task<TextureResult> InternalFetchAsync(bool enableCaching, bool checkHash);
    /// Ends with the fetch, without keeping its picture alive.
    Task<> WhenEnded(Task<TextureResult> fetch);
    Task<TextureResult> Download(QString url, CancellationToken token, bool enableCaching, bool checkHash);
    /// Gives back the picture that this component fetched, wherever it is shown.
    void ReleaseFetched(bool cacheTexture);
    bool HasPlaceholderSource() const;
    void HideLoading();

    QString LoaderCategory() const { return Loader.AssetCategory; }
    void SetLoaderCategory(const QString& category) { Loader.AssetCategory = category; }

    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_REF(RawImage, rawImage);
    AUTHORED(QUrl, loadingTexture);
    AUTHORED(Vexlin::LoadingScreenTypes::LoadingScreenType, loadingScreenType, LoadingScreenType::Texture);

    QString url;
    bool enableCaching = true;
    Task<> textureTask;
    std::optional<CancellationSource> cts;
    /// The picture owed to the texture manager, and the address it was fetched for.
    TexturePtr fetchedTexture;
    QString fetchedUrl;
};

} // namespace Vexlin
