#pragma once

#include <QString>

namespace Vexlin::Testing {

/// Lays a settings text over an edition's packaged settings, as `--settings` does, in place of any earlier
/// one. GameConfig and the log's filter read theirs once, so for those call it first.
void UseSettings(const QString& text, const QString& edition = "Zezezuve");

} // namespace Vexlin::Testing
