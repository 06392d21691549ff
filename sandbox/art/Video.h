#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>

namespace Vexlin::Sandbox::Art {

/// A short, silent H.264 loop as an MP4 file, encoded by the `ffmpeg` program. `frameAt` draws the picture
/// (of even width and height) for a moment that swings between -1 and 1. Throws when the encoding fails.
QByteArray EncodeLoop(const std::function<QImage(double moment)>& frameAt);

} // namespace Vexlin::Sandbox::Art
