#pragma once

#include <chrono>

namespace Vexlin {

/// A length of time on the engine's clock: `100ms`, `2s` or `Seconds(fadeTime)`.
using Seconds = std::chrono::duration<double>;

using namespace std::chrono_literals;

} // namespace Vexlin
