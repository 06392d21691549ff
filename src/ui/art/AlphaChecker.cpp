/*
 * Finds which pictures of a list have alpha pixels. The shared code works on what `Textures`
 * returns, and each checker builds that from its own kind of entry: images, materials, or
 * renderers with a material index. `Check` settles for the first match, while `GetTextures` tests
 * them all and keeps those that have alpha.
 */
#include "ui/art/AlphaChecker.h"

#include "engine/controls/RawImage.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/space/Renderer.h"
#include "ui/fields/TextureFields.h"
#include "ui/utility/TextureExtension.h"

namespace Vexlin {
namespace {

/// A live picture has no pixels kept for reading.
TexturePtr Readable(TexturePtr texture) {
    return texture && !dynamic_cast<RenderTexture*>(texture.get()) ? texture : nullptr;
}

} // namespace

bool AlphaChecker::Check() {
    // Only a yes is remembered. After a no, the next call looks at the textures again, so alpha
    // that turns up later is still found.
    if (foundAlpha) {
        return true;
    }
    const QList<TexturePtr> textures = Textures();
    foundAlpha = std::ranges::any_of(textures, &AlphaChecker::HasAlpha);
    return foundAlpha;
}

QList<TexturePtr> AlphaChecker::GetTextures() const {
    QList<TexturePtr> found = Textures();
    found.removeIf([](const TexturePtr& texture) { return !HasAlpha(texture); });
    return found;
}

bool AlphaChecker::HasAlpha(const TexturePtr& texture) {
    // Null stands for an entry without a readable texture and counts as having no alpha.
    return texture && TextureExtension::HasAlphaPixels(*texture);
}

QList<TexturePtr> UiGraphicAlphaChecker::Textures() const {
    QList<TexturePtr> textures;
    for (const Ref<RawImage>& image : imageList) {
        // An empty entry adds null instead of being skipped, so positions match those in
        // `imageList`.
        textures.append(image ? Readable(image->GetTexture()) : nullptr);
    }
    return textures;
}

QList<TexturePtr> MaterialAlphaChecker::Textures() const {
    QList<TexturePtr> textures;
    for (const Ref<Material>& material : imageList) {
        textures.append(material ? Readable(material->MainTexture()) : nullptr);
    }
    return textures;
}

QList<TexturePtr> RendererAlphaChecker::Textures() const {
    QList<TexturePtr> textures;
    for (const Ref<Fields::RendererIndexedMaterial>& entry : imageList) {
        // Each step may come up empty, and a missing entry, renderer or material ends as null in
        // the list.
        const Ref<Renderer> renderer = entry ? entry->renderer.GetRef() : Ref<Renderer>();
        const Ref<Material> material =
            renderer ? renderer->GetMaterial(entry->materialIndex) : Ref<Material>();
        textures.append(material ? Readable(material->MainTexture()) : nullptr);
    }
    return textures;
}

} // namespace Vexlin
