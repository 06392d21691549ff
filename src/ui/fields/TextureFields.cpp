/*
 * Fetches pictures by address and puts them on raw images, on renderer materials or on a single
 * material. The first fetching field deals with TextureManager itself and owes it a FreeTexture
 * for each texture it receives, even one that arrives after cancellation; the other two leave
 * fetching to a TextureFetchAsync. Its SetValue cleans up, then downloads, and a download may
 * start a second fetch at a larger size. Those fetches suspend, so a newer value can step in
 * meanwhile, and the token is checked after each wait before any state is touched.
 */
#include "ui/fields/TextureFields.h"

#include "core/assets/TextureManager.h"
#include "engine/controls/Image.h"
#include "engine/controls/RawImage.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/objects/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"
#include "engine/tasks/Tasks.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Fields {

// The first answer is remembered, so a renderer assigned after a "no" is not noticed. The
// reference is still tested each time, so one that has since become empty gives false.
bool RendererIndexedMaterial::HasRenderer() {
    if (!hasRenderer) {
        hasRenderer = static_cast<bool>(renderer);
    }
    return *hasRenderer && renderer;
}

Ref<Material> RendererIndexedMaterial::GetMaterial() {
    if (!HasRenderer() || materialIndex < 0 || materialIndex >= renderer->MaterialCount()) {
        return {};
    }
    return renderer->GetMaterial(materialIndex);
}

void RendererIndexedMaterial::SetMainTexture(const TexturePtr& texture) {
    if (const Ref<Material> material = GetMaterial()) {
        material->SetMainTexture(texture);
    }
}

int RendererIndexedMaterial::GetRenderQueue(const Ref<Material>& material) {
    return material ? material->RenderQueue() : Material::DefaultRenderQueue;
}

int RendererIndexedMaterial::SetRenderQueue(int queue) {
    // With queue 3000 and an offset of 2, the slot draws at 3002, and 3002 is returned even when
    // there is no material to set it on.
    const int ownQueue = queue + renderQueueOffset;
    if (const Ref<Material> material = GetMaterial()) {
        material->SetRenderQueue(ownQueue);
    }
    return ownQueue;
}

namespace {

TexturePtr LoadDefault(const QUrl& address) {
    return address.isEmpty() ? nullptr : Texture::Load(address);
}

} // namespace

// The address appears only when there is no error text; otherwise the error stands alone after the
// label.
QString FetchError(const PropertyField& field, const QString& url, const QString& error) {
    if (error.isEmpty()) {
        return field.Label() + " error - Could not load '" + url + "' texture because of an unknown error";
    }
    return field.Label() + " error - " + error;
}

// A plain text is cached by default; a list such as ("a.png", false) turns caching off. A list of
// another length or with other types gives an empty address.
ImageAddress ImageAddress::Of(const Value& value) {
    if (value.IsText()) {
        return {value.ToString()};
    }
    const ValueList* pair = value.AsList();
    if (pair && pair->size() == 2 && pair->at(0).IsText() && pair->at(1).IsBool()) {
        return {pair->at(0).ToString(), pair->at(1).To<bool>()};
    }
    return {};
}

void TexturePropertyFieldSetter::SetTexture(const TexturePtr& texture) {
    // The raw image wins: when it is set, the renderer is not looked at.
    if (rawImage) {
        rawImage->SetTexture(texture);
        return;
    }
    if (!meshRenderer) {
        EngineLog::Error("Nothing to set the texture on!");
        return;
    }
    if (materialIndex < 0 || materialIndex >= meshRenderer->MaterialCount()) {
        EngineLog::Error("Invalid material index!");
        return;
    }
    meshRenderer->GetMaterial(materialIndex)->SetMainTexture(texture);
}

void TextureFetchPropertyField::SetTextures(const TexturePtr& texture) {
    for (const Ref<TexturePropertyFieldSetter>& setter : textureSetters) {
        setter->SetTexture(texture);
    }
}

void TextureFetchPropertyField::Cleanup() {
    // Cancelling comes first, so that a fetch still under way finds its token cancelled when it
    // resumes and does not put its picture on the setters.
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    // Nothing may go on showing a picture that has been given back.
    if (loadedTexture) {
        SetTextures(nullptr);
    }
    // The texture is given back under the address it was fetched with, so url must not change
    // before this.
    if (!url.isEmpty() && loadedTexture) {
        TextureManager::Instance()->FreeTexture(url, loadedTexture, true);
    }
    loadedTexture = nullptr;
    PropertyField::Cleanup();
}

Task<TaskOutcome> TextureFetchPropertyField::SetValue(Value value) {
    // Must run before url is overwritten, since it frees the old picture under the old address.
    Cleanup();
    url = value.ToString();
    if (url.isEmpty()) {
        // Nothing is fetched for an empty address; Download goes straight to the default texture,
        // so no cancellable token is needed.
        return Download(url, {});
    }
    cancellationTokenSource.emplace();
    FollowShownSize();
    return Download(url, cancellationTokenSource->Token());
}

// Takes the largest width and the largest height separately: pictures shown at 200 by 50 and 100
// by 80 ask for 200 by 80. One setter that does not qualify makes the whole answer empty.
QSize TextureFetchPropertyField::ShownAt() const {
    QSizeF largest;
    for (const Ref<TexturePropertyFieldSetter>& setter : textureSetters) {
        const RawImage* const image = setter ? setter->rawImage.Get() : nullptr;
        // Drawn off the screen, into a card's face, it may be shown at any size.
        if (!image || image->GetMaterial() || qobject_cast<const Image*>(image) ||
            ScreenSpace::RootOf(image) != Engine::Stage()) {
            return {};
        }
        // Of a part of the texture, the whole is shown that much larger.
        const Vector2 part = image->UvRect().Normalized().Size();
        if (part.x <= 0 || part.y <= 0) {
            return {};
        }
        // An image 100 wide that shows half of the texture's width needs the whole texture 200
        // wide.
        largest = largest.expandedTo(QSizeF(image->width() / part.x, image->height() / part.y));
    }
    const QQuickItem* const stage = Engine::Stage();
    const QQuickWindow* const window = Engine::Window();
    if (largest.isEmpty() || !stage || !window) {
        return {};
    }
    // The stage's scale alone, as the picture is shown at rest: not the scales that animate it, nor a turn.
    const QSizeF pixels = largest * stage->scale() * window->devicePixelRatio();
    // Rounded up, so that the picture is not asked for a fraction too small: 200 at stage scale
    // 1.5 and pixel ratio 2 asks for 600.
    return {int(std::ceil(pixels.width())), int(std::ceil(pixels.height()))};
}

void TextureFetchPropertyField::FollowShownSize() {
    // SetValue calls this for each address, and without the flag every call would connect the
    // signals again.
    if (std::exchange(followsShownSize, true)) {
        return;
    }
    const auto follow = [this] {
        // Reads the address and token when the signal comes, so one connection serves later values
        // too. Before a picture has arrived there is nothing to do, as Download checks the size
        // itself.
        if (loadedTexture && !sharpening && cancellationTokenSource && !loadedTexture->Serves(ShownAt())) {
            Sharpen(url, cancellationTokenSource->Token());
        }
    };
    for (const Ref<TexturePropertyFieldSetter>& setter : textureSetters) {
        if (RawImage* const image = setter ? setter->rawImage.Get() : nullptr) {
            connect(image, &QQuickItem::widthChanged, this, follow);
            connect(image, &QQuickItem::heightChanged, this, follow);
        }
    }
    if (QQuickItem* const stage = Engine::Stage()) {
        connect(stage, &QQuickItem::scaleChanged, this, follow);
    }
}

// The address is taken by value, as url may change while this waits.
Task<> TextureFetchPropertyField::Sharpen(QString address, CancellationToken token) {
    sharpening = true;
    // Clears the flag on every way out, the early return included; left set, it would stop size
    // changes from starting another fetch.
    const ScopeGuard done([this] { sharpening = false; });
    QSize asked;
    // Again while it is shown larger still, but never twice at one size.
    while (loadedTexture && !loadedTexture->Serves(ShownAt()) && asked != ShownAt()) {
        asked = ShownAt();
        const TextureResult result =
            co_await TextureManager::Instance()->FetchTextureAsync(address, token, true, checkHash, asked);
        if (token.IsCancelled() || !result.Texture) {
            // Given up, the picture is still owed back; failed, the smaller one stays.
            if (result.Texture) {
                TextureManager::Instance()->FreeTexture(address, result.Texture, true);
            }
            co_return;
        }
        // The new picture goes onto the setters before the smaller one is freed, so none of them
        // shows a freed texture.
        const TexturePtr smaller = std::exchange(loadedTexture, result.Texture);
        SetTextures(loadedTexture);
        TextureManager::Instance()->FreeTexture(address, smaller, true);
    }
}

Task<TaskOutcome> TextureFetchPropertyField::Download(QString address, CancellationToken token) {
    QString error;
    if (!address.isEmpty()) {
        const TextureResult result = co_await TextureManager::Instance()->FetchTextureAsync(
            address, token, true, checkHash, ShownAt());
        // Checked before loadedTexture is written, which by now may belong to a newer value.
        if (token.IsCancelled()) {
            // A newer value or a clean-up has taken over; the picture is still owed back.
            if (result.Texture) {
                TextureManager::Instance()->FreeTexture(address, result.Texture, true);
            }
            co_return TaskOutcome::Failure();
        }
        loadedTexture = result.Texture;
        if (loadedTexture) {
            SetTextures(loadedTexture);
            // Shown larger while it came.
            if (!loadedTexture->Serves(ShownAt())) {
                // Not awaited: the value counts as shown with the smaller picture, and the larger
                // one replaces it when it comes.
                Sharpen(address, token);
            }
            co_return TaskOutcome::Success();
        }
        error = result.Error;
    }
    // The default is not stored in loadedTexture, which holds only what is owed to the manager, so
    // Cleanup does not free it.
    if (const TexturePtr fallback = LoadDefault(defaultTexture)) {
        SetTextures(fallback);
        co_return TaskOutcome{true, error.isEmpty()
                                        ? "Invalid texture URL [" + address + "], using default texture"
                                        : "Invalid texture URL [" + address +
                                              "], using default texture, error: '" + error + "'"};
    }
    co_return TaskOutcome::Failure(error.isEmpty()
                                       ? "Invalid texture URL [" + address + "] and no default specified"
                                       : "Failed to fetch texture at URL [" + address +
                                             "] and no default specified, error: '" + error + "'");
}

void TextureFetchAsyncPropertyField::SetTextures(const TexturePtr& texture, bool includingMain) {
    // After a successful fetch the main image is left out, because the texture fetch shows the
    // picture there itself.
    if (includingMain && rawImage) {
        rawImage->SetTexture(texture);
    }
    for (const Ref<RawImage>& image : additionalRawImages) {
        if (image) {
            image->SetTexture(texture);
        }
    }
    for (const Ref<RendererIndexedMaterial>& entry : renderers) {
        const Ref<Renderer> renderer = entry->renderer;
        if (renderer && entry->materialIndex >= 0 && entry->materialIndex < renderer->MaterialCount()) {
            renderer->GetMaterial(entry->materialIndex)->SetTexture(shaderProperty, texture);
        }
    }
}

Task<TaskOutcome> TextureFetchAsyncPropertyField::SetValue(Value value) {
    const ImageAddress address = ImageAddress::Of(value);
    // Stands as the result when there is no address, so that the failure at the end has an error
    // to report.
    TextureResult result = TextureResult::Failure("No URL or default");
    if (!address.url.isEmpty()) {
        textureFetchAsync->Init(address.url, rawImage);
        result = co_await textureFetchAsync->FetchAsync(address.caching);
    } else {
        // No address: the fetch of an earlier value must not land after the default.
        textureFetchAsync->Cleanup();
    }
    if (result.Texture) {
        SetTextures(result.Texture, false);
        co_return TaskOutcome::Success();
    }
    if (const TexturePtr fallback = LoadDefault(defaultTexture)) {
        // The fetch brought no picture for the main image, so the default has to go there as well.
        SetTextures(fallback, true);
        co_return TaskOutcome::Success();
    }
    co_return TaskOutcome::Failure(FetchError(*this, address.url, result.Error));
}

void TextureFetchAsyncPropertyField::Cleanup() {
    // The fetch looks after the main image; the copies on further images and materials are taken
    // off here.
    textureFetchAsync->Cleanup();
    SetTextures(nullptr, false);
    PropertyField::Cleanup();
}

Task<TaskOutcome> MaterialTextureFetchPropertyField::SetValue(Value value) {
    const ImageAddress address = ImageAddress::Of(value);
    // Init names the address that FetchAsync then fetches, so it has to come first.
    textureFetchAsync->Init(address.url);
    const TextureResult result = co_await textureFetchAsync->FetchAsync(address.caching);
    if (result.Texture && material) {
        material->SetTexture(shaderPropertyName, result.Texture);
        co_return TaskOutcome::Success();
    }
    co_return TaskOutcome::Failure(FetchError(*this, address.url, result.Error));
}

void MaterialTextureFetchPropertyField::Cleanup() {
    textureFetchAsync->Cleanup();
    PropertyField::Cleanup();
}

} // namespace Vexlin::Fields
