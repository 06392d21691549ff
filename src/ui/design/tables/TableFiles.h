#pragma once

#include "ui/design/tables/DesignTables.h"

/// Reads the design tables that ship in `ui/design/data`.
namespace Vexlin::TableFiles {

/// The tables of the files that `<name>.json` includes, followed by its own; nothing when there is no such
/// file. Throws for a malformed one.
std::optional<QList<BaseTableRecord>> Read(const QString& name);

} // namespace Vexlin::TableFiles
