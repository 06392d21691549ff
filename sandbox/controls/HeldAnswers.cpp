/*
 * Keeps finished answers back until the sandbox's clock reaches their due time or a control
 * releases them. A timer polls while answers wait, and both ways of releasing go through Release.
 */
#include "sandbox/controls/HeldAnswers.h"

namespace Vexlin::Sandbox {
namespace {

constexpr std::chrono::milliseconds PollInterval(20);

} // namespace

HeldAnswers::HeldAnswers(const Clock& clock) : clock(clock) {
    poll.setInterval(PollInterval);
    poll.callOnTimeout([this] { ReleaseDue(); });
}

void HeldAnswers::Hold(HeldAnswer answer) {
    answers.push_back(std::move(answer));
    poll.start();
}

void HeldAnswers::ReleaseDue() {
    // The time is read once, so all answers are judged by the same moment. An answer without dueAt
    // waits for ReleaseAll.
    Release([now = clock.Now()](const HeldAnswer& answer) { return answer.dueAt && *answer.dueAt <= now; });
}

void HeldAnswers::ReleaseAll() {
    Release([](const HeldAnswer&) { return true; });
}

QList<int> HeldAnswers::LogIds() const {
    QList<int> ids;
    for (const HeldAnswer& answer : answers) {
        if (answer.responder.IsOpen()) {
            ids.append(answer.logId);
        }
    }
    return ids;
}

void HeldAnswers::Release(const std::function<bool(const HeldAnswer&)>& isReleased) {
    // The list is emptied before the loop, so an answer held during Send joins the new list and
    // does not disturb the iteration. Unreleased answers whose client has gone are dropped.
    for (HeldAnswer& answer : std::exchange(answers, {})) {
        if (isReleased(answer)) {
            answer.responder.Send(answer.response);
        } else if (answer.responder.IsOpen()) {
            answers.push_back(std::move(answer));
        }
    }
    if (answers.empty()) {
        poll.stop();
    }
}

} // namespace Vexlin::Sandbox
