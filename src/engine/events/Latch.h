#pragma once

#include <QVarLengthArray>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Vexlin {
namespace Detail {
class Latch;
}

/// Keeps a callback registered for as long as it exists.
class [[nodiscard]] Registration {
public:
    Registration() = default;
    Registration(Registration&& other) noexcept
        : latch(std::move(other.latch)), id(std::exchange(other.id, 0)) {}
    Registration& operator=(Registration&& other) noexcept;
    ~Registration() { Reset(); }

    /// Withdraws the callback now. Most registrations that go hold none: a callback that ran at once, a watch
    /// that was never needed, one moved on. Those cost no call.
    void Reset() {
        if (id != 0) {
            Withdraw();
        }
    }

private:
    friend class Detail::Latch;

    void Withdraw();

    std::weak_ptr<Detail::Latch> latch;
    /// Not 0 while a callback may be held.
    std::uint64_t id = 0;
};

namespace Detail {

/// Something that happens once: the end of a life, a cancellation, the completion of a task. Its callbacks
/// run in the order they came, each behind the guard. Only `HasFired` may be used off the main thread.
class Latch : public std::enable_shared_from_this<Latch> {
public:
    bool HasFired() const { return fired; }
    bool HasCallbacks() const { return waiting > 0; }

    /// A callback that comes too late runs at once.
    Registration Add(std::function<void()> callback);
    void Fire();

private:
    friend class Vexlin::Registration;

    struct Entry {
        std::uint64_t id = 0;
        bool done = false;
        std::function<void()> callback;
    };

    /// Takes the callback out, for the caller to let go of once the latch is in order again.
    std::function<void()> Withdraw(std::uint64_t id);
    void CloseGaps();

    std::atomic<bool> fired = false;
    std::uint64_t lastId = 0;
    /// Those that have neither run nor been withdrawn.
    qsizetype waiting = 0;
    /// In the order they came, so by id. One that is withdrawn leaves a gap until the gaps outnumber the rest
    /// or only gaps follow it; most latches never hold more than one.
    QVarLengthArray<Entry, 1> callbacks;
};

} // namespace Detail
} // namespace Vexlin
