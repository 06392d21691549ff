#include "core/assets/TextureManager.h"

#include "core/config/ConfigManager.h"
#include "core/images/TextureService.h"
#include "core/logging/ConsoleLog.h"
#include "core/memory/DeviceMemoryLevel.h"
#include "core/memory/MemoryManager.h"
#include "core/performance/QualityManager.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"
#include "engine/time/FrameLoop.h"

namespace Vexlin {
namespace {

constexpr ConsoleLog Log("TextureManager");
constexpr Seconds CleanUpPollInterval = 500ms;

} // namespace

TextureManager::~TextureManager() {
    // No slot comes free while the fetches end: a caller that asks again as its fetch ends would otherwise
    // start a download in the slot that fetch left, and nobody would be there to receive it.
    maxActiveRequests = 0;
    EndLifetime();
}

Task<bool> TextureManager::StartupAsync() {
    maxActiveRequests = std::max(DetermineMaxNumRequests(), 1);
    co_await Yield();
    co_return true;
}

int TextureManager::DetermineMaxNumRequests() {
    switch (GetDeviceMemoryLevel()) {
    case DeviceMemoryLevel::Low:
        return ConfigManager::Get(ConfigSection::Cache, "LowDeviceMaxRequest", 2);
    case DeviceMemoryLevel::MedLow:
        return ConfigManager::Get(ConfigSection::Cache, "MedLowDeviceMaxRequest", 4);
    case DeviceMemoryLevel::Med:
        return ConfigManager::Get(ConfigSection::Cache, "MedDeviceMaxRequest", 6);
    default:
        return ConfigManager::Get(ConfigSection::Cache, "HighDeviceMaxRequest", 8);
    }
}

// A fetch hands over the task of its hand-over, or of the wait for its slot with the hand-over inside it,
// rather than wait for it in a coroutine of its own: every card flung past waits through each layer for its
// picture, and resumes through each of them in turn as the picture comes or as the card lets it go.
Task<TextureResult> TextureManager::FetchTextureAsync(QString url, CancellationToken token,
                                                      bool enableCaching, bool checkHash, QSize shownAt) {
    const bool caching = enableCaching || checkHash;
    // A second use of a picture, such as a card's front and its cover, joins the first one's download or
    // takes the texture it holds: it costs no memory of its own, so it waits for no slot and takes none.
    if (TextureService::Instance()->SharesFetch(url, caching, shownAt)) {
        return token.IsCancelled() ? Task<TextureResult>::Completed(TextureResult::Cancelled())
                                   : FetchTextureFromServiceAsync(url, token, caching, checkHash, shownAt);
    }
    return FetchInSlotAsync(url, token, caching, checkHash, shownAt);
}

Task<TextureResult> TextureManager::FetchInSlotAsync(QString url, CancellationToken token, bool caching,
                                                     bool checkHash, QSize shownAt) {
    if (currentRequestCount >= maxActiveRequests) {
        // Given up in the queue: it ends now, holding no slot and so handing none on. Each card flung past
        // gives up its waiters as it is rebuilt, and ended only in their turn, they would all be woken one
        // inside the other as the next download ends. One handed a slot goes on even if its token is
        // cancelled by then, as when the same cancellation freed that slot a moment before, and hands the
        // slot on below.
        if (!co_await WaitForRequestAvailability(token)) {
            co_return TextureResult{};
        }
    }
    TextureResult result;
    if (!token.IsCancelled()) {
        const bool startsDownload = !TextureService::Instance()->SharesFetch(url, caching, shownAt);
        ++currentRequestCount;
        ScopeGuard freeSlot([this] { --currentRequestCount; });
        // The hand-over, in this coroutine rather than one more.
        try {
            result = HandedOver(co_await TextureService::Instance()->FetchTextureAsync(
                url, EndingWithThis(token), caching, checkHash, shownAt));
        } catch (const std::exception& exception) {
            result = FailedHandOver(url, token, exception);
        }
        // The slot is the download's: when this use is cancelled while other uses of the picture, which took
        // no slot, still wait for the download it started, the slot stays taken until the download ends.
        if (const Task<> download = TextureService::Instance()->SharedFetch(url);
            startsDownload && download) {
            freeSlot.Dismiss();
            KeepSlotUntilEnd(download);
            co_return result;
        }
    }
    GrabNextRequestFromQueue();
    co_return result;
}

Task<> TextureManager::KeepSlotUntilEnd(Task<> download) {
    const ScopeGuard freeSlot([this] { --currentRequestCount; });
    co_await WhenAny({download});
    GrabNextRequestFromQueue();
}

Task<TextureResult> TextureManager::FetchHashedTextureAsync(const QString& url,
                                                            const CancellationToken& token) {
    return FetchTextureAsync(url, token, true, true);
}

void TextureManager::FreeTexture(const QString& url, const TexturePtr& texture, bool cacheTexture) {
    TextureService::Instance()->FreeTexture(url, texture, cacheTexture);
}

Task<TextureResult> TextureManager::FetchTextureFromServiceAsync(QString url, CancellationToken token,
                                                                 bool enableCaching, bool checkHash,
                                                                 QSize shownAt) {
    try {
        co_return HandedOver(co_await TextureService::Instance()->FetchTextureAsync(
            url, EndingWithThis(token), enableCaching, checkHash, shownAt));
    } catch (const std::exception& exception) {
        co_return FailedHandOver(url, token, exception);
    }
}

CancellationToken TextureManager::EndingWithThis(const CancellationToken& token) const {
    const CancellationToken ends(Lifetime(this));
    return token.CanBeCancelled() ? CancellationSource::Linked({token, ends}).Token() : ends;
}

TextureResult TextureManager::HandedOver(TextureResult result) {
    QualityManager::SetTextureMipmaps(result.Texture);
    return result;
}

TextureResult TextureManager::FailedHandOver(const QString& url, const CancellationToken& token,
                                             const std::exception& exception) {
    if (token.IsCancelled()) {
        return TextureResult::Cancelled();
    }
    const QString error = Format("TextureManager failed to fetch '{0}' texture because of an exception: {1}",
                                 url, exception.what());
    Log.Error("{0}", error);
    return TextureResult::Failure(error);
}

Task<bool> TextureManager::WaitForRequestAvailability(const CancellationToken& token) {
    Waiter& waiter = requestQueue.emplace_back();
    waiter.givenUp = token.Register([turn = waiter.turn] { turn.TrySetResult(false); });
    return waiter.turn.GetTask();
}

bool TextureManager::ReleaseNextWaiter() {
    while (!requestQueue.empty()) {
        // Taken out first: the waiter goes on at once, and may ask for another slot as it does.
        const TaskCompletionSource<bool> turn = requestQueue.front().turn;
        requestQueue.pop_front();
        if (turn.TrySetResult(true)) {
            return true;
        }
    }
    return false;
}

// A plain call, and a coroutine only where it waits: every card flung past frees a slot, most of them in a
// frame whose end already releases waiters.
void TextureManager::GrabNextRequestFromQueue() {
    if (MemoryManager::CleaningUp()) {
        GrabAfterCleanUp();
        return;
    }
    if (!FrameLoop::RunsFrame()) {
        ReleaseNextWaiter();
        return;
    }
    // Cards rebuilt in a frame give up their fetches there, a row at a time, and the oldest waiter is then
    // often the fetch of a card of the same row, given up a moment later: released at once, it would start a
    // download only to cancel it. So within a frame, waiters are released once its builds are done, as many
    // as there are slots free then; a fetch that arrives meanwhile and finds a slot free goes ahead.
    if (!std::exchange(releaseAtEndOfFrame, true)) {
        ReleaseAtEndOfFrame();
    }
}

Task<> TextureManager::GrabAfterCleanUp() {
    while (MemoryManager::CleaningUp()) {
        co_await Delay(CleanUpPollInterval);
    }
    GrabNextRequestFromQueue();
}

Task<> TextureManager::ReleaseAtEndOfFrame() {
    co_await EndOfFrame();
    while (currentRequestCount < maxActiveRequests) {
        if (!ReleaseNextWaiter()) {
            break;
        }
    }
    releaseAtEndOfFrame = false;
}

} // namespace Vexlin
