#pragma once

#include <QStringList>

namespace Vexlin {

/// Held for as long as something is under way outside the frame loop: a worker job, a transfer, a file being
/// compiled. A stepped clock waits for all of it between frames, so that its time does not outrun real work.
/// Any thread may hold one.
class [[nodiscard]] PendingWork {
public:
    PendingWork() = default;
    explicit PendingWork(const QString& label);
    PendingWork(PendingWork&& other) noexcept;
    PendingWork& operator=(PendingWork&& other) noexcept;
    ~PendingWork() { Finish(); }

    void Finish();

    /// The labels of all that is under way.
    static QStringList Outstanding();

private:
    quint64 id = 0;
};

} // namespace Vexlin
