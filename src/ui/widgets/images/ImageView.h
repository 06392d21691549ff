#pragma once

#include "core/images/TextureResult.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

class AspectRatioFitter;
class LoadingScreenController;
class RawImage;
class TextureFetchAsync;

/// One picture from an address, kept at its own proportions inside its parent, with a loading look and a
/// mark for a picture that could not be shown.
class ImageView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const QString& imageUrl);
    Task<TextureResult> ShowAsync(QString imageUrl, bool isCachingEnabled);
    Task<TextureResult> ShowHashedAsync(QString imageUrl);
    /// The picture and the fetch's error; both empty when nothing was fetched.
    Task<TextureResult> ShowAsync(QString imageUrl, bool isCachingEnabled, bool checkHash);
    void ShowLoading() { HideImage(true); }
    void ShowInvalid() { HideImage(false); }
    void HideImage(bool loading);
    void Hide();

protected:
    void Awake() override;

private:
    void Init();
    Task<TextureResult> SetImage(QString imageUrl, bool isCachingEnabled, bool checkHash);
    void SetAspectRatio(const TexturePtr& texture);

    AUTHORED_REQUIRED(RawImage, image);
    AUTHORED_REQUIRED(TextureFetchAsync, imageTextureFetch);
    AUTHORED_REF(SceneObject, invalidImageMark);
    AUTHORED_REF(SceneObject, validImageMark);
    /// Under this relative difference from its parent's proportions the picture fills the parent.
    AUTHORED(float, stretchedThreshold, 0.02F);
    AUTHORED_REF(LoadingScreenController, loadingScreen);

    Ref<AspectRatioFitter> imageAspectRatioFitter;
    TexturePtr defaultImageTexture;
    Ref<SceneObject> parentObject;
    bool initialized = false;
};

} // namespace Vexlin
