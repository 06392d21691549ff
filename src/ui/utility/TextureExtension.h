#pragma once

#include "engine/rendering/Texture.h"

namespace Vexlin {

class Material;

/// Tests on a texture's pixels, which count from the bottom left.
namespace TextureExtension {

bool HasAlphaPixels(Texture& texture);
bool HasOpaquePixels(Texture& texture);
bool IsWhiteAtPoint(Texture& texture, int x, int y);
bool HasAlphaAtPoint(Texture& texture, int x, int y);
bool HasOpaqueAtPoint(Texture& texture, int x, int y);

/// A still picture of what a material draws, or of what a render texture shows.
TexturePtr ToTexture2D(Material& material, int width, int height);
TexturePtr ToTexture2D(Texture& renderTexture);

} // namespace TextureExtension

/// Recognises the placeholder that stands in for a broken picture.
namespace TextureUtility {

bool CompareTextures(Texture& texture1, Texture& texture2);
TexturePtr GetBadTexture();
bool IsBadTexture(const TexturePtr& texture);

} // namespace TextureUtility

} // namespace Vexlin
