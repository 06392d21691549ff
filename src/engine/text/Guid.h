#pragma once

#include <QString>

namespace Vexlin {

/// A new random GUID in its 36-character hyphenated form, in lower case.
QString NewGuid();

} // namespace Vexlin
