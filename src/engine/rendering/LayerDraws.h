#pragma once

#include <QString>

#include <vector>

class QSGDynamicTexture;

/// Keeps each off-screen layer to one drawing a frame. A layer that paints over its own last picture draws
/// anew at every request, and it is requested before the frame and again by every surface that shows it.
namespace Vexlin::LayerDraws {

/// Draws the layer unless it has drawn during the frame under way.
void DrawOnce(QSGDynamicTexture* layer);
/// The frame has been drawn: every layer may draw again.
void FrameDrawn();

/// How often one layer drew while they were counted, and what it is.
struct Count {
    QString layer;
    int draws = 0;
};

/// From now on, counts the frames drawn and each layer's drawings, for a measure of what a frame costs.
/// Layers are known by what `Describe` last said of them. Any thread may call these.
void StartCounting();
/// Ends the count: the frames drawn since it started, and the layers that drew meanwhile, in the order
/// that they first did.
std::pair<int, std::vector<Count>> StopCounting();
/// Says what a layer is (its size, its samples, what it shows), while a count is under way. For the thread
/// that draws, as the layer is set up.
void Describe(const QSGDynamicTexture* layer, const QString& description);
/// Whether a count is under way, so that a layer's description need not be made otherwise.
bool Counting();

} // namespace Vexlin::LayerDraws
