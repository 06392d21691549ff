#include "engine/media/VideoPlayer.h"

#include "engine/events/Guard.h"
#include "engine/media/AudioDevice.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <mutex>

namespace Vexlin {
namespace {

constexpr double MillisecondsPerSecond = 1000;
constexpr qint64 MicrosecondsPerMillisecond = 1000;

VideoPlayer::Downloader& InstalledDownloader() {
    static VideoPlayer::Downloader downloader;
    return downloader;
}

/// Qt's media backend hands each picture to the thread of the video's sink and waits for it a few hundred
/// milliseconds at most: past that it drops the picture, or stops the video with "Internal data stream
/// error". The main thread is often busier than that while a screen is made, so every video lives on this
/// thread, which does nothing else.
QThread* mediaThread = nullptr;
/// Of the media thread, for running work there.
QObject* mediaContext = nullptr;

void EndMediaThread() {
    // Whatever was asked of the thread, such as ending the players let go of, is done while the application
    // is still whole.
    QMetaObject::invokeMethod(mediaContext, [] {}, Qt::BlockingQueuedConnection);
    mediaThread->quit();
    mediaThread->wait();
    delete std::exchange(mediaContext, nullptr);
    delete std::exchange(mediaThread, nullptr);
}

/// Runs `action` on the media thread, after what was asked of it before.
void OnMediaThread(std::function<void()> action) {
    if (!mediaThread) {
        mediaThread = new QThread();
        mediaThread->setObjectName("Media");
        mediaContext = new QObject();
        mediaContext->moveToThread(mediaThread);
        mediaThread->start();
        qAddPostRoutine(&EndMediaThread);
    }
    QMetaObject::invokeMethod(
        mediaContext, [action = std::move(action)] { Guarded(action); }, Qt::QueuedConnection);
}

} // namespace

/// One opening of a file. The media thread alone touches the player and its sink; the main thread alone
/// touches `owner`, which is cleared when the video is let go, so that what the player sent after is dropped.
struct VideoPlayer::Session : std::enable_shared_from_this<Session> {
    VideoPlayer* owner = nullptr;
    /// Whether the video has a sound output, which the volume goes to.
    bool audible = false;
    /// The media thread's latest word on where the video is, in milliseconds.
    std::atomic<qint64> position = 0;
    std::atomic<qint64> duration = 0;

    std::unique_ptr<QMediaPlayer> player;
    /// The newest frame, which the main thread has yet to take. While it waits, a newer one replaces it
    /// rather than queueing behind it. The main thread converts it: the backend waits for the media thread
    /// to take each frame, so this thread does as little as it can with one.
    QVideoFrame frame;
    bool frameWaits = false;
    std::mutex frameLock;

    /// Runs `action` on the main thread, for the owner, if it has not let go of this session by then.
    template <class Action>
    void Tell(Action action) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self = shared_from_this(), action = std::move(action)]() mutable {
                if (self->owner) {
                    Guarded([&] { action(*self->owner); });
                }
            },
            Qt::QueuedConnection);
    }

    void Offer(const QVideoFrame& newest) {
        const std::scoped_lock lock(frameLock);
        frame = newest;
        if (!std::exchange(frameWaits, true)) {
            Tell([this](VideoPlayer& owner) { owner.ShowFrame(TakeFrame().toImage()); });
        }
    }

    QVideoFrame TakeFrame() {
        const std::scoped_lock lock(frameLock);
        frameWaits = false;
        return std::exchange(frame, {});
    }

    /// On the media thread.
    void Open(const QUrl& file) {
        player = std::make_unique<QMediaPlayer>();
        auto* sink = new QVideoSink(player.get());
        player->setVideoSink(sink);
        if (audible) {
            player->setAudioOutput(new QAudioOutput(player.get()));
        }
        QObject::connect(sink, &QVideoSink::videoFrameChanged, player.get(),
                         [this](const QVideoFrame& newest) {
                             if (!newest.isValid()) {
                                 return;
                             }
                             if (newest.startTime() >= 0) {
                                 position = newest.startTime() / MicrosecondsPerMillisecond;
                             }
                             Offer(newest);
                         });
        QObject::connect(player.get(), &QMediaPlayer::mediaStatusChanged, player.get(), [this] {
            duration = player->duration();
            Tell([media = Media{player->mediaStatus(), player->hasVideo()}](VideoPlayer& owner) {
                owner.OnStatusChanged(media);
            });
        });
        QObject::connect(player.get(), &QMediaPlayer::durationChanged, player.get(),
                         [this](qint64 length) { duration = length; });
        QObject::connect(player.get(), &QMediaPlayer::positionChanged, player.get(),
                         [this](qint64 moment) { position = moment; });
        QObject::connect(player.get(), &QMediaPlayer::errorOccurred, player.get(), [this] {
            Tell([message = player->errorString()](VideoPlayer& owner) { owner.Fail(message); });
        });
        player->setSource(file);
        // Pausing decodes the first frame.
        player->pause();
    }
};

VideoPlayer::VideoPlayer(QObject* parent) : Component(parent) {
    QImage blank(1, 1, QImage::Format_RGB32);
    blank.fill(Qt::black);
    SetTargetTexture(Texture::FromImage(blank));
}

VideoPlayer::~VideoPlayer() {
    Stop();
}

void VideoPlayer::SetDownloader(Downloader downloader) {
    InstalledDownloader() = std::move(downloader);
}

void VideoPlayer::SetUrl(const QString& address) {
    Stop();
    url = address;
    clip.clear();
}

void VideoPlayer::SetClip(const QUrl& resource) {
    Stop();
    url.clear();
    clip = resource;
}

void VideoPlayer::SetTargetTexture(TexturePtr texture) {
    target = std::move(texture);
    if (target) {
        target->SetMipmaps(false);
    }
}

void VideoPlayer::Prepare() {
    if (stage != Stage::Idle) {
        return;
    }
    stage = Stage::Preparing;
    if (clip.isEmpty()) {
        Fetch(fetching.Renew());
    } else {
        Open(clip);
    }
}

void VideoPlayer::Play() {
    wantsToPlay = true;
    if (IsPrepared()) {
        ApplyVolume();
        OnMediaThread([session = session] { session->player->play(); });
    } else {
        Prepare();
    }
}

void VideoPlayer::Pause() {
    if (std::exchange(wantsToPlay, false) && IsPrepared()) {
        OnMediaThread([session = session] { session->player->pause(); });
    }
}

void VideoPlayer::Stop() {
    stage = Stage::Idle;
    wantsToPlay = false;
    framesShown = 0;
    fetching.Cancel();
    opening.Finish();
    discardFile = nullptr;
    media = {};
    volume = -1;
    if (session) {
        session->owner = nullptr;
        OnMediaThread([session = std::exchange(session, nullptr)] { session->player.reset(); });
    }
}

double VideoPlayer::Time() const {
    return IsPrepared() ? static_cast<double>(session->position) / MillisecondsPerSecond : 0;
}

void VideoPlayer::SetTime(double seconds) {
    if (!IsPrepared()) {
        return;
    }
    const qint64 moment = qRound64(std::clamp(seconds, 0.0, Length()) * MillisecondsPerSecond);
    session->position = moment;
    OnMediaThread([session = session, paused = !wantsToPlay, moment] {
        // A player that has run out shows no frames until it is paused.
        if (paused) {
            session->player->pause();
        }
        session->player->setPosition(moment);
    });
}

double VideoPlayer::Length() const {
    return IsPrepared() ? std::max(static_cast<double>(session->duration) / MillisecondsPerSecond, 0.0) : 0;
}

void VideoPlayer::Update() {
    ApplyVolume();
}

void VideoPlayer::OnDisable() {
    Pause();
}

Task<> VideoPlayer::Fetch(CancellationToken token) {
    const QUrl address(url);
    VideoDownload download{.error = "No video can be fetched from " + url};
    if (InstalledDownloader() && (address.scheme() == "http" || address.scheme() == "https")) {
        download = co_await InstalledDownloader()(address, token);
    }
    if (token.IsCancelled()) {
        co_return;
    }
    if (download.filePath.isEmpty()) {
        Fail(download.error);
    } else {
        discardFile = download.discard;
        Open(QUrl::fromLocalFile(download.filePath));
    }
}

void VideoPlayer::Open(const QUrl& file) {
    opening = PendingWork("Opening the video " + file.toString());
    session = std::make_shared<Session>();
    session->owner = this;
    session->audible = audioSource && AudioDevice::IsAvailable();
    OnMediaThread([session = session, file] { session->Open(file); });
}

void VideoPlayer::OnStatusChanged(Media news) {
    media = news;
    if (media.status == QMediaPlayer::EndOfMedia && IsPlaying()) {
        ReachEnd();
    } else {
        FinishPreparing();
    }
}

/// The first frame and the file's description arrive in either order.
void VideoPlayer::FinishPreparing() {
    if (stage != Stage::Preparing ||
        (media.status != QMediaPlayer::LoadedMedia && media.status != QMediaPlayer::BufferedMedia)) {
        return;
    }
    if (!media.hasVideo) {
        Fail("The file holds no video");
    } else if (framesShown > 0) {
        stage = Stage::Prepared;
        opening.Finish();
        if (wantsToPlay) {
            Play();
        }
        Prepared.Raise();
    }
}

void VideoPlayer::ShowFrame(const QImage& picture) {
    if (target) {
        target->SetImage(picture);
    }
    ++framesShown;
    FinishPreparing();
}

void VideoPlayer::ReachEnd() {
    wantsToPlay = IsLooping();
    if (wantsToPlay) {
        OnMediaThread([session = session] { session->player->play(); });
    }
    LoopPointReached.Raise();
}

void VideoPlayer::Fail(const QString& message) {
    if (!IsPrepared()) {
        if (discardFile) {
            Guarded(discardFile);
        }
        Stop();
        if (target) {
            target->SetImage(Texture::Placeholder()->ToImage());
        }
    }
    ErrorReceived.Raise(message);
}

void VideoPlayer::ApplyVolume() {
    const float audible = audioSource ? audioSource->AudibleVolume() : 0;
    if (!session || !session->audible || audible == volume) {
        return;
    }
    volume = audible;
    OnMediaThread([session = session, audible] { session->player->audioOutput()->setVolume(audible); });
}

} // namespace Vexlin
