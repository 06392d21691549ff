#pragma once

#include <QString>

namespace Vexlin::Sandbox {

/// What the command line decides.
struct Options {
    QString dataFolder;
    quint16 port = 0;  ///< 0 takes a free one.
    int cardCount = 0; ///< 0 is the catalogue's own size.
    QString demoPassword = "Collect2026";
};

} // namespace Vexlin::Sandbox
