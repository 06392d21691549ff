/*
 * Fetches an article's picture into a raw image and sizes it to its container. The size is worked
 * out by RecalculateTextureRect, which runs once the fetch has ended and again whenever the
 * container is resized, so it has to cope with being called before there is a texture.
 */
#include "features/articles/presentation/widgets/ImageWidgetController.h"

#include "core/config/GameConfig.h"
#include "core/config/URLs.h"
#include "engine/controls/RawImage.h"
#include "engine/geometry/RectTransform.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Tasks.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Articles {

void ImageWidgetController::Awake() {
    RectTransform::Of(containerRect.GetRef())
        ->Resized.Add(this, &ImageWidgetController::RecalculateTextureRect);
}

void ImageWidgetController::Initialize(WidgetModelPtr widget) {
    model = std::dynamic_pointer_cast<ImageWidgetModel>(widget);
    if (model) {
        FetchPicture();
    }
}

Task<> ImageWidgetController::FetchPicture() {
    // Init names the address and the target image, so it comes before either kind of fetch.
    textureFetchAsync->Init(URLs::GetNewsImageUrl(model->Url()), widgetImage.GetRef());
    if (GameConfig::HasDpmV3For(GameConfig::Bundle())) {
        co_await textureFetchAsync->FetchHashedAsync();
    } else {
        co_await textureFetchAsync->Fetch();
    }
    RecalculateTextureRect();
}

void ImageWidgetController::RecalculateTextureRect() {
    const TexturePtr& texture = widgetImage->GetTexture();
    // Nothing is resized until a texture is there; the zero check also protects the division by
    // width below.
    if (!texture || texture->Width() == 0) {
        return;
    }
    const float width = texture->Width();
    const float height = texture->Height();
    const Ref<RectTransform> container = RectTransform::Of(containerRect.GetRef());
    const float available = container->Width();
    float shownWidth = width;
    float shownHeight = height;
    // A container stretched by its anchors has no size delta of its own, so the picture always fits its
    // width.
    if (container->SizeDelta().x < width) {
        shownWidth = available;
        // The height shrinks by the same share as the width. An 800 by 400 picture in a container
        // 600 wide loses 200 / 800 of its height, which gives 400 - 100 = 300. A container 1000
        // wide makes the share negative, and the height grows to 500.
        shownHeight = height - (width - available) / width * height;
    }
    RectTransform::Of(childImageRect.GetRef())->SetSize(Vector2(shownWidth, shownHeight));
    // The layout parent takes the height too, so the space kept for the picture matches what is
    // shown.
    RectTransform::Of(parentLayout.GetRef())->SetSize(Axis::Vertical, shownHeight);
}

} // namespace Vexlin::Articles
