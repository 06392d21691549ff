#pragma once

#include <QDateTime>
#include <QHash>

#include <chrono>
#include <deque>

namespace Vexlin::Sandbox {

/// Counts failed attempts by key, such as an account or a device, and refuses more of them for a while once
/// there have been too many: each failure counts for the length of the window. It ends with the process.
class Throttle {
public:
    Throttle(int allowed, std::chrono::seconds window) : allowed(allowed), window(window) {}

    /// Refuses the request, 429, while the key has had as many failures within the window as are allowed.
    void Check(const QString& key, const QDateTime& now);
    void Fail(const QString& key, const QDateTime& now);
    void Forget(const QString& key) { failures.remove(key); }

private:
    void Expire(std::deque<QDateTime>& times, const QDateTime& now) const;

    int allowed;
    std::chrono::seconds window;
    QHash<QString, std::deque<QDateTime>> failures;
};

} // namespace Vexlin::Sandbox
