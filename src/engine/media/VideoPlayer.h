#pragma once

#include "engine/media/AudioSource.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/PendingWork.h"

#include <QMediaPlayer>

namespace Vexlin {

/// A video that has been fetched into a file, or the reason why not.
struct VideoDownload {
    QString filePath;
    QString error;
    /// Called when the file proves unplayable, so that the next attempt fetches it again.
    std::function<void()> discard;
};

/// Plays a video into a texture. It runs in real time, also under a stepped clock. The video decodes and
/// hands over its pictures on a thread of its own, so that a long frame neither drops a picture nor stops it.
class VideoPlayer : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// Its volume and mute switch are the video's. Without one the video is silent.
    AUTHORED_REF(AudioSource, audioSource);

public:
    using Downloader = std::function<Task<VideoDownload>(QUrl, CancellationToken)>;

    OBSERVABLE(bool, looping, IsLooping, false);

    /// The first frame is in the texture, and the length is known.
    Event<> Prepared;
    /// Raised at the end of every pass.
    Event<> LoopPointReached;
    /// The video cannot be fetched or played. If it has shown nothing yet, the texture holds the placeholder.
    Event<QString> ErrorReceived;

    explicit VideoPlayer(QObject* parent = nullptr);
    ~VideoPlayer() override;

    /// The port through which addresses are fetched, so that the app's own HTTP client does it.
    static void SetDownloader(Downloader downloader);

    const QString& Url() const { return url; }
    /// An http or https address. Any other is an error, as it may come from a server.
    void SetUrl(const QString& address);
    /// A video that ships with the app; an empty address removes it.
    void SetClip(const QUrl& resource);
    void SetAudioSource(const Ref<AudioSource>& source) { audioSource = source; }

    /// The texture takes the size of the video.
    const TexturePtr& TargetTexture() const { return target; }
    void SetTargetTexture(TexturePtr texture);

    void Prepare();
    bool IsPrepared() const { return stage == Stage::Prepared; }
    /// Prepares first, if need be.
    void Play();
    void Pause();
    /// Lets go of the video; it must be prepared again.
    void Stop();
    bool IsPlaying() const { return IsPrepared() && wantsToPlay; }

    /// Counts the frames of this video that have reached the texture.
    qint64 FramesShown() const { return framesShown; }
    /// In seconds, like the length.
    double Time() const;
    void SetTime(double seconds);
    double Length() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    enum class Stage { Idle, Preparing, Prepared };
    /// What the media thread last told of the video.
    struct Media {
        QMediaPlayer::MediaStatus status = QMediaPlayer::NoMedia;
        bool hasVideo = false;
    };
    struct Session;

    Task<> Fetch(CancellationToken token);
    void Open(const QUrl& file);
    void OnStatusChanged(Media media);
    void FinishPreparing();
    void ShowFrame(const QImage& picture);
    void ReachEnd();
    void Fail(const QString& message);
    void ApplyVolume();

    QString url;
    QUrl clip;
    TexturePtr target;
    Stage stage = Stage::Idle;
    bool wantsToPlay = false;
    qint64 framesShown = 0;
    CancellationSource fetching;
    PendingWork opening;
    std::function<void()> discardFile;
    Media media;
    /// The volume last given to the video; below zero before the first.
    float volume = -1;
    std::shared_ptr<Session> session;
};

} // namespace Vexlin
