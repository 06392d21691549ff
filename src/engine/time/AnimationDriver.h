#pragma once

#include <QAbstractAnimation>

namespace Vexlin {

/// Plays Qt's animations, and QML's timers, on game time for as long as it exists.
class AnimationDriver : public QAnimationDriver {
public:
    AnimationDriver();

    qint64 elapsed() const override;

protected:
    void start() override;

private:
    /// Never ends and changes nothing. Without it Qt would stop the driver whenever only pauses and timers
    /// are left, and time those by the system's clock.
    class EndlessAnimation : public QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    double startTime = 0;
    EndlessAnimation keepRunning;
};

} // namespace Vexlin
