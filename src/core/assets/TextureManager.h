#pragma once

#include "core/images/TextureResult.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <deque>

namespace Vexlin {

/// The gate through which remote pictures are fetched. It runs only as many fetches at once as the device's
/// memory allows, and serves the others in the order they came. A fetch of a picture that is already on its
/// way or held, such as a card's cover and front of one picture, shares that and takes no slot; the slot of
/// the fetch that started a download is kept until the download ends, even when that fetch is cancelled
/// first. A fetch given up while it waits for a slot ends there and then, and its place in the queue is
/// passed over when a slot comes free.
class TextureManager : public StartupSingleton<TextureManager>, public IStartupSystemAsync {
public:
    /// Ends its fetches first: its queue, as it goes, would wake each fetch waiting in it, and that fetch's
    /// caller, inside a manager half gone. An ask that comes meanwhile ends as well, with no slot, and so
    /// does what the service was doing for them all (`EndingWithThis`).
    ~TextureManager() override;

    Task<bool> StartupAsync() override;

    /// The texture is the caller's until it is given to `FreeTexture` with the same address. With a size
    /// `shownAt` in pixels, for a picture that is shown that small, it may be decoded smaller than its file
    /// (`TextureService::FetchTextureAsync`).
    Task<TextureResult> FetchTextureAsync(QString url, CancellationToken token = {},
                                          bool enableCaching = true, bool checkHash = false,
                                          QSize shownAt = {});
    /// Cached, and shared with other addresses that have the same content.
    Task<TextureResult> FetchHashedTextureAsync(const QString& url, const CancellationToken& token = {});
    void FreeTexture(const QString& url, const TexturePtr& texture, bool cacheTexture = true);

private:
    static int DetermineMaxNumRequests();
    /// Waits for a slot, and hands the fetch over in it.
    Task<TextureResult> FetchInSlotAsync(QString url, CancellationToken token, bool caching, bool checkHash,
                                         QSize shownAt);
    Task<TextureResult> FetchTextureFromServiceAsync(QString url, CancellationToken token, bool enableCaching,
                                                     bool checkHash, QSize shownAt);
    /// The token that the service is given for a fetch: cancelled with the caller's, and as this manager
    /// ends, so that the service holds nothing and downloads nothing for a fetch whose manager has gone.
    CancellationToken EndingWithThis(const CancellationToken& token) const;
    /// What the hand-over does to a fetched texture, and what it gives for a failure thrown.
    static TextureResult HandedOver(TextureResult result);
    static TextureResult FailedHandOver(const QString& url, const CancellationToken& token,
                                        const std::exception& exception);
    Task<> KeepSlotUntilEnd(Task<> download);
    /// True when a slot is handed to the waiter, false when it is given up first.
    Task<bool> WaitForRequestAvailability(const CancellationToken& token);
    /// Hands a freed slot on: at once outside a frame, as the frame ends within one, and once the memory's
    /// clean-up is done while one runs.
    void GrabNextRequestFromQueue();
    Task<> GrabAfterCleanUp();
    Task<> ReleaseAtEndOfFrame();
    /// Lets the first waiter still wanted into a slot, passing over those given up; false when none waits.
    bool ReleaseNextWaiter();

    /// A fetch waiting for a slot: its turn comes when a slot is handed to it (true), or as it is given up.
    struct Waiter {
        TaskCompletionSource<bool> turn;
        Registration givenUp;
    };

    std::deque<Waiter> requestQueue;
    int maxActiveRequests = 2;
    int currentRequestCount = 0;
    /// Waiters are to be released at the end of the frame now running.
    bool releaseAtEndOfFrame = false;
};

} // namespace Vexlin
