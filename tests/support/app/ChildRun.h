#pragma once

#include <QString>

#include <optional>

namespace Vexlin::Testing {

/// One run of the app in a process of its own. That process is the test program again, which runs the same
/// test up to the run with this number, on its parent's data folder and sandbox.
struct ChildRun {
    /// The run that this process was started for, if it is such a child.
    static std::optional<ChildRun> Current();

    /// Starts the child and waits for it. Returns whether it passed; its output joins the test's own.
    bool Execute() const;

    int number = 0;
    QString dataFolder;
    QString sandboxFolder;
    quint16 sandboxPort = 0;
};

} // namespace Vexlin::Testing
