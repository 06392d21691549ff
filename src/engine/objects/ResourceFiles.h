#pragma once

#include <QStringList>

namespace Vexlin {

/// The files in the program's resources, which the QML files, the shaders and the string tables are found
/// among by their suffixes. The tree is walked once, on a thread of its own as the process starts: each walk
/// takes milliseconds of the main thread, and the first scene and the first texts wait for them.
class ResourceFiles {
public:
    /// Starts the walk, which the first call of `WithSuffix` then waits for. The resources of the program
    /// must all be there already.
    static void ListAhead();
    /// The paths, from ":/", of the files whose names end in `suffix` in any case, in the order of the walk;
    /// Qt's own files are left out.
    static QStringList WithSuffix(QStringView suffix);
};

} // namespace Vexlin
