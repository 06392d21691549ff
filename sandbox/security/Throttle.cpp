/*
 * Keeps the times of recent failures in memory, one queue for each key with the oldest in front. A
 * caller asks `Check` before an attempt and reports a bad one through `Fail`; both drop what has
 * left the window as they go, so no timer is needed.
 */
#include "sandbox/security/Throttle.h"

#include "sandbox/frame/ApiError.h"

namespace Vexlin::Sandbox {
namespace {

// Keys beyond this many are forgotten, those without a recent failure first.
constexpr qsizetype MaxKeys = 10'000;

} // namespace

void Throttle::Check(const QString& key, const QDateTime& now) {
    const auto found = failures.find(key);
    if (found == failures.end()) {
        return;
    }
    Expire(*found, now);
    if (std::ssize(*found) >= allowed) {
        // The oldest failure leaves first, so the wait ends with it: in a window of 60 seconds,
        // one 45 seconds old leaves 15.
        const qint64 wait = now.secsTo(found->front().addSecs(window.count()));
        throw ApiError(
            HttpStatus::TooManyRequests,
            QString("Too many failed attempts: try again in %1 seconds").arg(std::max<qint64>(wait, 1)),
            HttpStatus::TooManyRequests);
    }
    if (found->empty()) {
        failures.erase(found);
    }
}

void Throttle::Fail(const QString& key, const QDateTime& now) {
    if (failures.size() >= MaxKeys && !failures.contains(key)) {
        failures.removeIf([&](QHash<QString, std::deque<QDateTime>>::iterator entry) {
            Expire(entry.value(), now);
            return entry.value().empty();
        });
        // Reached when dropping expired keys freed no room: one entry, in no particular order,
        // makes way.
        if (failures.size() >= MaxKeys) {
            failures.erase(failures.begin());
        }
    }
    std::deque<QDateTime>& times = failures[key];
    Expire(times, now);
    times.push_back(now);
}

void Throttle::Expire(std::deque<QDateTime>& times, const QDateTime& now) const {
    while (!times.empty() && times.front().addSecs(window.count()) <= now) {
        times.pop_front();
    }
}

} // namespace Vexlin::Sandbox
