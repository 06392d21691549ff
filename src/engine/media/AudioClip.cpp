/*
 * Loads sounds through a cache keyed by address, so that equal addresses share one clip for the
 * rest of the run. Failures are cached as null too, so a broken file is read and logged once.
 */
#include "engine/media/AudioClip.h"

#include "engine/events/EngineLog.h"

#include <QQmlFile>
#include <QWaveDecoder>

namespace Vexlin {
namespace {

constexpr float MillisecondsPerSecond = 1000;

std::optional<float> ReadLength(const QUrl& resource) {
    QFile file(QQmlFile::urlToLocalFileOrQrc(resource));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QWaveDecoder decoder(&file);
    if (!decoder.open(QIODevice::ReadOnly) || !decoder.audioFormat().isValid()) {
        return std::nullopt;
    }
    // The cast comes before the division to keep the fraction: 1500 ms gives 1.5, not 1.
    return static_cast<float>(decoder.duration()) / MillisecondsPerSecond;
}

} // namespace

AudioClipPtr AudioClip::Load(const QUrl& resource) {
    static QHash<QUrl, AudioClipPtr> loaded;
    // An empty address is never stored, so the lookup yields a null pointer for it.
    if (resource.isEmpty() || loaded.contains(resource)) {
        return loaded.value(resource);
    }
    const std::optional<float> length = ReadLength(resource);
    if (!length) {
        EngineLog::Error("Cannot load the sound " + resource.toString());
    }
    return loaded[resource] = length ? std::make_shared<AudioClip>(resource, *length) : nullptr;
}

} // namespace Vexlin
