#pragma once

class QSGDynamicTexture;

/// Keeps each off-screen layer to one drawing a frame. A layer that paints over its own last picture draws
/// anew at every request, and it is requested before the frame and again by every surface that shows it.
namespace Vexlin::LayerDraws {

/// Draws the layer unless it has drawn during the frame under way.
void DrawOnce(QSGDynamicTexture* layer);
/// The frame has been drawn: every layer may draw again.
void FrameDrawn();

} // namespace Vexlin::LayerDraws
