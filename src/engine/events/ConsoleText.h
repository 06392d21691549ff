#pragma once

#include <QString>

namespace Vexlin {

/// `message` as a console shows it: its `<color=...>` and `<b>` tags turned into terminal escapes, or removed
/// when `useColours` is false. Other text, angle brackets included, stays as it is. Log files keep the
/// markup.
QString ConsoleText(const QString& message, bool useColours);

} // namespace Vexlin
