#pragma once

#include <QUrl>

#include <memory>

namespace Vexlin {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound that ships with the app, as a WAV file.
class AudioClip {
public:
    AudioClip(QUrl source, float length) : source(std::move(source)), length(length) {}

    /// Null for an empty address, and for a file that is missing or broken, which is logged.
    static AudioClipPtr Load(const QUrl& resource);

    const QUrl& Source() const { return source; }
    /// In seconds.
    float Length() const { return length; }

private:
    QUrl source;
    float length;
};

} // namespace Vexlin
