#pragma once

#include "engine/records/OrderedMap.h"
#include "engine/time/Seconds.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace Vexlin {

struct HttpResponse;

/// Header values by name, in the order in which they are sent.
using HttpHeaders = StringMap<QString>;

/// All that the HTTP client needs for one transfer. It is a plain value, and can be sent any number of times.
struct HttpRequest {
    QString Url;
    /// A literal, so that the requests made for each picture's download allocate nothing for it.
    QByteArray Method = QByteArrayLiteral("GET");
    HttpHeaders Headers;
    QByteArray Body;

    /// For the whole transfer, on the engine's clock; zero for no limit.
    Seconds Timeout{0};
    /// Asked while a frame runs, the transfer starts as that frame ends, or with a request of the frame that
    /// may not wait, together with what else the frame held back, on one wake-up of the network thread; one
    /// given up before then is never sent. For transfers that no step of the frame waits for, such as the
    /// pictures of a row of cards.
    bool MayWaitForFrameEnd = false;
    /// Given up once it has gone out, its answer is still read to the end and dropped there, when that is
    /// small and comes soon, so that its connection serves the next request rather than being hung up. For
    /// the many small downloads that a fling starts and gives up, such as the pictures of its cards.
    bool ReadsToTheEndWhenGivenUp = false;

    /// Called off the main thread with the answer, once it has come and is not a redirect, together with what
    /// hands it to the main thread, which the caller calls once, from any thread, when its own work on the
    /// answer is done: the main thread then wakes once for the answer and that work, such as a picture's
    /// decoding. Given up meanwhile, the answer reaches nobody, as any other's does. It runs on the network
    /// thread, and so only starts the work elsewhere.
    std::function<void(const HttpResponse& response, std::function<void()> handOver)> BeforeHandOver;

    /// Told as the answer arrives. `total` is negative while the size is unknown.
    std::function<void(qint64 received, qint64 total)> OnProgress;
};

} // namespace Vexlin
