/*
 * Loads a pack's picture and, when an area of the artwork is given, crops to it behind a mask.
 * Awake records the aspect fitters and the authored fit, which SetMaskShown later switches
 * between. The awaitable Show does the loading and reports the outcome, while the other Show reads
 * the address and area from a pack definition and passes them on.
 */
#include "features/store/presentation/packs/Pack.h"

#include "core/config/ConfigManager.h"
#include "engine/controls/Image.h"
#include "engine/controls/RawImage.h"
#include "engine/geometry/AspectRatioFitter.h"
#include "engine/geometry/RectTransform.h"
#include "ui/widgets/images/ImageView.h"

namespace Vexlin::Store {

void Pack::Awake() {
    if (image) {
        imageAspectRatioFitter = SceneObject::Of(image)->GetComponent<AspectRatioFitter>();
        // Read before any masking, because SetMaskShown replaces the fit with Cover and needs this
        // value to restore it.
        authoredFit = image->FitMode();
    }
    if (openingMaskImage) {
        openingMaskAspectRatioFitter = SceneObject::Of(openingMaskImage)->GetComponent<AspectRatioFitter>();
    }
}

void Pack::SetMaskShown(bool shown, float aspectRatio) {
    openingMask.SetActive(shown);
    // The pack's area of the artwork fills the pack's shape, whatever the artwork's proportions.
    if (image) {
        image->SetFitMode(shown ? RawImage::Fit::Cover : authoredFit);
    }
    if (openingMaskImage) {
        SceneObject::Of(openingMaskImage)->SetActive(shown);
    }
    for (const Ref<AspectRatioFitter>& fitter : {imageAspectRatioFitter, openingMaskAspectRatioFitter}) {
        if (fitter) {
            // Without the mask the fitters are turned off and keep their last ratio, so the ratio
            // passed in matters only when the mask is shown.
            fitter->SetAspectMode(shown ? AspectRatioFitter::Mode::FitInParent
                                        : AspectRatioFitter::Mode::None);
            if (shown) {
                fitter->SetAspectRatio(aspectRatio);
            }
        }
    }
}

Task<Pack::Shown> Pack::Show(QString packImageUrl, std::optional<Rect> uvRect, bool isCachingEnabled) {
    if (!imageView) {
        co_return {false, "Failed to display package because 'image' property is null"};
    }
    const bool forceHashed = ConfigManager::Get(ConfigSection::URLs, "ForceHashedPackImage", true);
    // The image goes back to its full area with no mask before loading, so that a reused view does
    // not show the new picture through the previous pack's crop.
    if (image && forceHashed) {
        image->SetUvRect(Rect(Vector2(0, 0), Vector2(1, 1)));
        SetMaskShown(false, 0);
        if (const Ref<RectTransform> mask = openingMaskImage
                                                ? RectTransform::Of(SceneObject::Of(openingMaskImage))
                                                : Ref<RectTransform>()) {
            mask->SetAnchoredPosition(Vector2(0, 0));
            mask->SetSizeDelta(Vector2(0, 0));
        }
    }
    // With the setting off, hashed loading needs both caching and an area: a cached picture
    // without an area takes the plain path.
    const bool hashed = (isCachingEnabled && uvRect) || forceHashed;
    TextureResult loaded;
    if (hashed) {
        loaded = co_await imageView->ShowHashedAsync(packImageUrl);
    } else {
        loaded = co_await imageView->ShowAsync(packImageUrl, isCachingEnabled);
    }
    const TexturePtr& texture = loaded.Texture;
    const QString& error = loaded.Error;
    // The crop waits until the texture has arrived, and a failed load does not bring up the mask.
    if (uvRect && !packImageUrl.isEmpty() && image && texture) {
        image->SetUvRect(*uvRect);
        const TexturePtr& maskTexture = openingMaskImage ? openingMaskImage->GetTexture() : nullptr;
        // The mask's own texture gives the shape: 500 by 700 gives about 0.714. The casts keep the
        // division fractional, and the height check avoids dividing by zero.
        const float ratio = maskTexture && maskTexture->Height() > 0
                                ? float(maskTexture->Width()) / float(maskTexture->Height())
                                : DefaultMaskAspectRatio;
        SetMaskShown(true, ratio);
    }
    // An empty address counts as success even though no texture came, since there was no picture
    // to ask for.
    if (packImageUrl.isEmpty()) {
        co_return {true, {}};
    }
    co_return {texture != nullptr, error};
}

void Pack::Show(const Packs::PackDefinitionModel* pack, Templates::TemplateSize size) {
    using Property = Packs::PackDefinitionProperty;
    const Value value = pack ? pack->GetPropertyFieldValue(size == Templates::TemplateSize::Small
                                                               ? Property::Image_Small_Or_Opening
                                                               : Property::Image_Normal_Or_Opening)
                             : Value();
    const ValueList* opening = value.AsList();
    // Expects a list of exactly two elements, the address and then the area; any other value, or
    // no pack at all, ends in the call with an empty address below.
    if (opening && opening->size() == 2) {
        const Value& area = opening->at(1);
        const Rect crop(Vector2(area["x"].To<float>(), area["y"].To<float>()),
                        Vector2(area["width"].To<float>(), area["height"].To<float>()));
        // The task's result is dropped here, so a caller of this overload does not learn of a
        // failed load.
        Show(opening->at(0).ToString(), crop, true);
        return;
    }
    Show(QString(), std::nullopt, false);
}

void Pack::Hide() {
    if (imageView) {
        imageView->Hide();
    }
}

} // namespace Vexlin::Store
