/*
 * Samples one swing of a picture into memory, pipes the raw frames to an ffmpeg child process and
 * returns the MP4 bytes it wrote. EncodeLoop blocks its caller until the encoder exits, and the
 * temporary folder lasts only as long as the call.
 */
#include "sandbox/art/Video.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace Vexlin::Sandbox::Art {
namespace {

constexpr int FramesPerSecond = 24;
constexpr int FramesPerSwing = 24;
constexpr int TimeoutMs = 60'000;

QStringList EncoderArguments(QSize size, const QString& output) {
    QStringList arguments =
        QString("-loglevel error -f rawvideo -pixel_format rgb0 -video_size %1x%2 -framerate %3 "
                "-i pipe:0 -codec:v libx264 -preset veryfast -threads 1 -pix_fmt yuv420p "
                "-movflags +faststart -bitexact")
            .arg(size.width())
            .arg(size.height())
            .arg(FramesPerSecond)
            .split(' ');
    // Added after the split, so a path with spaces stays one argument.
    return arguments << output;
}

} // namespace

QByteArray EncodeLoop(const std::function<QImage(double moment)>& frameAt) {
    std::vector<QImage> swing;
    for (int frame = 0; frame <= FramesPerSwing; ++frame) {
        // Cosine easing slows the motion at both ends: frame 0 gives -1, frame 12 about 0, frame
        // 24 gives 1.
        const double moment = -std::cos(std::numbers::pi * frame / FramesPerSwing);
        // Four bytes a pixel, as rgb0 expects, so rows carry no padding.
        swing.push_back(frameAt(moment).convertToFormat(QImage::Format_RGBX8888));
    }

    // An MP4 with its index at the front cannot be written to a pipe.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        throw std::runtime_error("No folder to encode a video in: " + folder.errorString().toStdString());
    }
    QFile video(folder.filePath("loop.mp4"));
    QProcess encoder;
    encoder.start("ffmpeg", EncoderArguments(swing.front().size(), video.fileName()));
    if (!encoder.waitForStarted(TimeoutMs)) {
        throw std::runtime_error("Cannot start ffmpeg: " + encoder.errorString().toStdString());
    }
    // Plays pictures 24 down to 0, then up to 23: 48 frames, two seconds. Picture 24 is not
    // repeated, since the loop restarts on it.
    for (int frame = -FramesPerSwing; frame < FramesPerSwing; ++frame) {
        const QImage& picture = swing[std::abs(frame)];
        encoder.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    }
    // Ends the input; without it ffmpeg would wait for more frames.
    encoder.closeWriteChannel();

    const bool encoded = encoder.waitForFinished(TimeoutMs) && encoder.exitStatus() == QProcess::NormalExit &&
                         encoder.exitCode() == 0;
    if (!encoded || !video.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("ffmpeg failed: " + encoder.readAllStandardError().toStdString());
    }
    return video.readAll();
}

} // namespace Vexlin::Sandbox::Art
