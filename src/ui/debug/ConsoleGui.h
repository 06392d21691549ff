#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class TextItem;

/// The on-screen log console: the latest lines of the log, newest first, while it is shown.
class ConsoleGui : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows the log as it is now.
    void Refresh();

    /// Leaves out the lines that are neither warnings nor errors.
    void SetProblemsOnly(bool only);

protected:
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    AUTHORED_REF(TextItem, output);
    /// How many of the latest lines to show.
    AUTHORED(int, lineCount, 60);

    double lastRefresh = 0;
    bool problemsOnly = false;
};

} // namespace Vexlin
