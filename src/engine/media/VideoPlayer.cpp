#include "engine/media/VideoPlayer.h"

#include "engine/events/Guard.h"
#include "engine/media/AudioDevice.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace Vexlin {
namespace {

constexpr double MillisecondsPerSecond = 1000;

VideoPlayer::Downloader& InstalledDownloader() {
    static VideoPlayer::Downloader downloader;
    return downloader;
}

/// Runs a handler from the event loop, so that it may close the player whose signal called it. What a closed
/// player has sent is dropped with it.
template <typename Sender, typename Signal, typename Handler>
void ConnectQueued(Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, sender, [handler] { Guarded(handler); }, Qt::QueuedConnection);
}

} // namespace

VideoPlayer::VideoPlayer(QObject* parent) : Component(parent) {
    QImage blank(1, 1, QImage::Format_RGB32);
    blank.fill(Qt::black);
    SetTargetTexture(Texture::FromImage(blank));
}

VideoPlayer::~VideoPlayer() = default;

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
        player->play();
    } else {
        Prepare();
    }
}

void VideoPlayer::Pause() {
    if (std::exchange(wantsToPlay, false) && IsPrepared()) {
        player->pause();
    }
}

void VideoPlayer::Stop() {
    stage = Stage::Idle;
    wantsToPlay = false;
    framesShown = 0;
    fetching.Cancel();
    opening.Finish();
    player.reset();
    discardFile = nullptr;
}

double VideoPlayer::Time() const {
    return IsPrepared() ? static_cast<double>(player->position()) / MillisecondsPerSecond : 0;
}

void VideoPlayer::SetTime(double seconds) {
    if (!IsPrepared()) {
        return;
    }
    // A player that has run out shows no frames until it is paused.
    if (!wantsToPlay) {
        player->pause();
    }
    player->setPosition(qRound64(std::clamp(seconds, 0.0, Length()) * MillisecondsPerSecond));
}

double VideoPlayer::Length() const {
    return IsPrepared() ? std::max(static_cast<double>(player->duration()) / MillisecondsPerSecond, 0.0) : 0;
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
    player = std::make_unique<QMediaPlayer>();
    auto* sink = new QVideoSink(player.get());
    player->setVideoSink(sink);
    if (audioSource && AudioDevice::IsAvailable()) {
        player->setAudioOutput(new QAudioOutput(player.get()));
    }
    ConnectQueued(sink, &QVideoSink::videoFrameChanged, [this, sink] { ShowFrame(sink->videoFrame()); });
    ConnectQueued(player.get(), &QMediaPlayer::mediaStatusChanged, [this] { OnStatusChanged(); });
    ConnectQueued(player.get(), &QMediaPlayer::errorOccurred, [this] { Fail(player->errorString()); });
    player->setSource(file);
    // Pausing decodes the first frame.
    player->pause();
}

void VideoPlayer::OnStatusChanged() {
    if (player->mediaStatus() == QMediaPlayer::EndOfMedia && IsPlaying()) {
        ReachEnd();
    } else {
        FinishPreparing();
    }
}

/// The first frame and the file's description arrive in either order.
void VideoPlayer::FinishPreparing() {
    const QMediaPlayer::MediaStatus status = player->mediaStatus();
    if (stage != Stage::Preparing ||
        (status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferedMedia)) {
        return;
    }
    if (!player->hasVideo()) {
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

void VideoPlayer::ShowFrame(const QVideoFrame& frame) {
    if (!frame.isValid()) {
        return;
    }
    if (target) {
        target->SetImage(frame.toImage());
    }
    ++framesShown;
    FinishPreparing();
}

void VideoPlayer::ReachEnd() {
    wantsToPlay = IsLooping();
    if (wantsToPlay) {
        player->play();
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
    if (player && player->audioOutput()) {
        player->audioOutput()->setVolume(audioSource ? audioSource->AudibleVolume() : 0);
    }
}

} // namespace Vexlin
