#pragma once

#include <QString>

namespace Vexlin {

/// The folder in which the running edition keeps its preferences, logs and caches.
class DataFolder {
public:
    /// Chooses the folder at launch, creating it for its owner alone. False when it cannot be written to.
    static bool Use(const QString& path);

    /// Until one is chosen, a temporary folder that ends with the process.
    static QString Path();

    /// The path of a file or folder inside it.
    static QString File(const QString& name);
};

} // namespace Vexlin
