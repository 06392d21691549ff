#pragma once

#include <deque>
#include <optional>

namespace Vexlin {

/// The frame rate over a sliding window of time.
class FpsInfo {
public:
    /// Adds a frame that took `dt` seconds, and drops the oldest ones that `interval` has no need of.
    void EnqueueFps(float dt, float fps, float interval) {
        while (!samples.empty() && dtSum - samples.front().dt + dt > interval) {
            DequeueFps();
        }
        samples.push_back({dt, fps});
        dtSum += dt;
        fpsSum += fps;
    }

    void Reset() { *this = {}; }

    float AvgFps() const { return samples.empty() ? 0 : static_cast<float>(fpsSum / samples.size()); }

    /// The average, once the window covers `interval`.
    std::optional<float> AvgFpsOver(float interval) const {
        return dtSum >= interval && AvgFps() > 0 ? std::optional(AvgFps()) : std::nullopt;
    }

private:
    struct Sample {
        float dt;
        float fps;
    };

    void DequeueFps() {
        dtSum -= samples.front().dt;
        fpsSum -= samples.front().fps;
        samples.pop_front();
    }

    std::deque<Sample> samples;
    double dtSum = 0;
    double fpsSum = 0;
};

} // namespace Vexlin
