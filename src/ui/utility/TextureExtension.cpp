/*
 * Examines textures pixel by pixel, turns materials and render textures into still pictures, and
 * recognises the placeholder by its content. The whole-texture tests hand a single-pixel test to
 * AnyPixel, and the placeholder checks rest on CompareTextures.
 */
#include "ui/utility/TextureExtension.h"

#include "engine/controls/RawImage.h"
#include "engine/objects/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"

namespace Vexlin {

namespace {

// With 8-bit channels, 253 of 255 (0.992) passes and 252 (0.988) does not.
constexpr float NearlyFull = 0.99F;

// Stops at the first match, so a texture without one costs a read of every pixel. An empty texture
// gives false.
bool AnyPixel(Texture& texture, bool (*test)(Texture&, int, int)) {
    const QSize size = texture.Size();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (test(texture, x, y)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool TextureExtension::HasAlphaPixels(Texture& texture) {
    return AnyPixel(texture, HasAlphaAtPoint);
}

bool TextureExtension::HasOpaquePixels(Texture& texture) {
    return AnyPixel(texture, HasOpaqueAtPoint);
}

bool TextureExtension::IsWhiteAtPoint(Texture& texture, int x, int y) {
    const Color pixel = texture.GetPixel(x, y);
    return std::min({pixel.r, pixel.g, pixel.b}) >= NearlyFull;
}

bool TextureExtension::HasAlphaAtPoint(Texture& texture, int x, int y) {
    // Not the opposite of HasOpaqueAtPoint: an alpha of 0.995 passes both tests.
    return texture.GetPixel(x, y).a < 1;
}

bool TextureExtension::HasOpaqueAtPoint(Texture& texture, int x, int y) {
    return texture.GetPixel(x, y).a > NearlyFull;
}

TexturePtr TextureExtension::ToTexture2D(Material& material, int width, int height) {
    const Ref<SceneObject> scratch = SceneObject::Create("MaterialPicture");
    auto* sheet = new RawImage(scratch->Item());
    sheet->setSize(QSizeF(width, height));
    sheet->SetMaterial(&material);
    sheet->SetTexture(material.MainTexture());
    // The picture has to be taken before the scratch object, which holds the sheet, is deactivated
    // and destroyed.
    const QImage picture = RenderTexture::Capture(sheet, {width, height});
    scratch->SetActive(false);
    Destroy(scratch);
    return Texture::FromImage(picture);
}

TexturePtr TextureExtension::ToTexture2D(Texture& renderTexture) {
    return Texture::FromImage(renderTexture.ToImage());
}

bool TextureUtility::CompareTextures(Texture& texture1, Texture& texture2) {
    // Different sizes end the comparison before any conversion. Both images are brought to one
    // format, so that the way pixels are stored does not count as a difference.
    return texture1.Size() == texture2.Size() &&
           texture1.ToImage().convertToFormat(QImage::Format_ARGB32) ==
               texture2.ToImage().convertToFormat(QImage::Format_ARGB32);
}

TexturePtr TextureUtility::GetBadTexture() {
    return Texture::FromImage(Texture::Placeholder()->ToImage());
}

bool TextureUtility::IsBadTexture(const TexturePtr& texture) {
    return texture && CompareTextures(*texture, *Texture::Placeholder());
}

} // namespace Vexlin
