#pragma once

#include <functional>
#include <memory>

namespace Vexlin {

namespace Detail {

void HandToReleaser(std::function<void()> holder);

} // namespace Detail

/// Has a worker thread end `garbage`, for what is costly to free and safe to free on any thread, such as a
/// picture's pixels, whose pages the system takes back as they are freed. What is handed over between two
/// runs of the worker goes together. While the program ends, it ends at once.
template <class Garbage>
void ReleaseOnWorker(Garbage garbage) {
    Detail::HandToReleaser([held = std::make_shared<Garbage>(std::move(garbage))] {});
}

} // namespace Vexlin
