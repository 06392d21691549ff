#pragma once

#include <QDateTime>
#include <QSet>

#include <deque>

namespace Vexlin::Sandbox {

/// The nonces of the signed requests whose time stamps are still accepted, so that each request is done
/// once: the same request sent again is refused. A nonce is forgotten when its time stamp would be refused
/// anyway. They end with the process.
class SeenNonces {
public:
    /// Refuses the request when its nonce is missing or has been seen.
    void Admit(const QString& nonce, qint64 timeStamp, const QDateTime& sandboxTime);

private:
    void Forget(const QDateTime& sandboxTime);

    std::deque<std::pair<qint64, QString>> byArrival;
    QSet<QString> seen;
};

} // namespace Vexlin::Sandbox
