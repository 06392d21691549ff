/*
 * Shows one picture at a time by driving a `TextureFetchAsync` and then fitting the image to
 * whatever texture ended up on it. Each way of showing or hiding runs `Init` first and cleans up
 * the previous fetch before it changes the marks. The fetch component puts placeholder and picture
 * on the image; this class picks the mark, the fallback texture and the proportions.
 */
#include "ui/widgets/images/ImageView.h"

#include "core/utility/Check.h"
#include "engine/controls/RawImage.h"
#include "engine/geometry/AspectRatioFitter.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/widgets/images/TextureFetchAsync.h"

#include <cmath>

namespace Vexlin {

void ImageView::Awake() {
    Init();
}

void ImageView::Init() {
    // Runs once, from `Awake` or from the first show or hide, whichever comes first. The default
    // texture has to be read before a fetch puts something else on the image.
    if (initialized) {
        return;
    }
    initialized = true;
    defaultImageTexture = image->GetTexture();
    imageAspectRatioFitter = image->GetComponent<AspectRatioFitter>();
    Check(this, imageAspectRatioFitter, "image's aspect ratio fitter");
    if (!loadingScreen) {
        loadingScreen = GetComponent<LoadingScreenController>();
    }
    parentObject = Object()->Parent();
}

void ImageView::Show(const QString& imageUrl) {
    ShowAsync(imageUrl, true);
}

Task<TextureResult> ImageView::ShowAsync(QString imageUrl, bool isCachingEnabled) {
    return ShowAsync(std::move(imageUrl), isCachingEnabled, false);
}

Task<TextureResult> ImageView::ShowHashedAsync(QString imageUrl) {
    return ShowAsync(std::move(imageUrl), true, true);
}

Task<TextureResult> ImageView::ShowAsync(QString imageUrl, bool isCachingEnabled, bool checkHash) {
    SetActive(true);
    Init();
    co_return co_await SetImage(std::move(imageUrl), isCachingEnabled, checkHash);
}

Task<TextureResult> ImageView::SetImage(QString imageUrl, bool isCachingEnabled, bool checkHash) {
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    // Cleanup also clears the fetch's address, so the `Init` below starts afresh even for the same
    // address.
    imageTextureFetch->Cleanup();
    std::optional<TextureResult> result;
    if (!imageUrl.isEmpty()) {
        invalidImageMark.SetActive(false);
        validImageMark.SetActive(false);
        SetAspectRatio(defaultImageTexture);
        imageTextureFetch->Init(imageUrl, image);
        // `Init` has just put the placeholder on the image, so its proportions replace the
        // default's while the download runs.
        if (image->GetTexture()) {
            SetAspectRatio(image->GetTexture());
        }
        result = checkHash ? co_await imageTextureFetch->FetchHashedAsync()
                           : co_await imageTextureFetch->FetchAsync(isCachingEnabled);
    }
    TexturePtr texture = result ? result->Texture : nullptr;
    // An empty address, a failed fetch, a texture without height and the default texture itself
    // all count as no picture.
    if (!texture || texture->Height() < 1 || texture == defaultImageTexture) {
        if (defaultImageTexture) {
            image->SetTexture(defaultImageTexture);
            texture = defaultImageTexture;
        }
        invalidImageMark.SetActive(true);
    } else {
        validImageMark.SetActive(true);
    }
    SetAspectRatio(texture);
    co_return result.value_or(TextureResult{});
}

void ImageView::HideImage(bool loading) {
    SetActive(true);
    Init();
    imageTextureFetch->Cleanup();
    // No address: the fetch component puts its not-loaded look on the image.
    imageTextureFetch->Init(QString(), image);
    // While loading neither mark shows, because the outcome is still open.
    invalidImageMark.SetActive(!loading);
    validImageMark.SetActive(false);
    SetAspectRatio(defaultImageTexture);
    if (!loadingScreen) {
        return;
    }
    if (loading) {
        loadingScreen->Show(true);
    } else {
        loadingScreen->Hide();
    }
}

void ImageView::Hide() {
    Init();
    imageTextureFetch->Cleanup();
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    invalidImageMark.SetActive(false);
    validImageMark.SetActive(false);
    SetActive(false);
}

void ImageView::SetAspectRatio(const TexturePtr& texture) {
    if (!imageAspectRatioFitter) {
        return;
    }
    float ratio = 0;
    if (texture && texture->Height() > 0) {
        ratio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    }
    // Zero stands for no texture, no height or no width. With the fitter off, the position and
    // size delta are reset so that the image falls back to its anchors.
    if (ratio <= 0) {
        imageAspectRatioFitter->SetAspectMode(AspectRatioFitter::Mode::None);
        const Ref<RectTransform> rect = RectTransform::Of(image);
        rect->SetAnchoredPosition(Vector2());
        rect->SetSizeDelta(Vector2());
        return;
    }
    if (stretchedThreshold > 0 && parentObject) {
        const Vector2 parentSize = RectTransform::Of(parentObject)->Size();
        if (parentSize.y > 0) {
            const float parentRatio = parentSize.x / parentSize.y;
            // The difference is measured against the picture's ratio. With a threshold of 0.02, a
            // 300 by 200 picture (1.5) in a parent of 1.52 is off by 0.013 and takes the parent's
            // ratio; in a parent of 1.6 it is off by 0.067 and keeps its own. A threshold of zero
            // turns this off.
            if (std::abs(ratio - parentRatio) / ratio <= stretchedThreshold) {
                ratio = parentRatio;
            }
        }
    }
    imageAspectRatioFitter->SetAspectRatio(ratio);
    imageAspectRatioFitter->SetAspectMode(AspectRatioFitter::Mode::FitInParent);
}

} // namespace Vexlin
