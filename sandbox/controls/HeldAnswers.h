#pragma once

#include "sandbox/frame/Clock.h"
#include "sandbox/frame/Responder.h"

#include <QTimer>

namespace Vexlin::Sandbox {

struct HeldAnswer {
    int logId = 0;
    Responder responder;
    HttpResponse response;
    std::optional<QDateTime> dueAt; ///< By the sandbox's clock; without one it waits to be released.
};

/// Answers that are ready but kept back, to show how the app waits.
class HeldAnswers {
public:
    explicit HeldAnswers(const Clock& clock);

    void Hold(HeldAnswer answer);
    void ReleaseDue();
    void ReleaseAll();

    /// The log entries of the answers that a client still waits for.
    QList<int> LogIds() const;

private:
    void Release(const std::function<bool(const HeldAnswer&)>& isReleased);

    const Clock& clock;
    std::vector<HeldAnswer> answers;
    QTimer poll;
};

} // namespace Vexlin::Sandbox
