#pragma once

#include <QStringList>

namespace Vexlin::FontFiles {

/// Has Qt read these families from the system's plain font files where the system also has them in a web
/// font's wrapper (WOFF or WOFF2), which FreeType unpacks again each time a thread first draws with the font:
/// for the icon font, a few milliseconds at the first icon of each thread. Of several files of one face, Qt
/// draws from the one it registered last, which here was a wrapper; a file added after its first look at the
/// system's fonts is registered after them all. Families that have no wrapped file are left as they are. It
/// costs what Qt's first look at the system's fonts costs, so it belongs on a worker, as early as the
/// application allows.
void PreferPlainFiles(const QStringList& families);

/// The files that the system has of `family`, in the order that it lists them.
QStringList FilesOf(const QString& family);

/// Whether `file` holds a font in a web font's wrapper.
bool IsWrapped(const QString& file);

} // namespace Vexlin::FontFiles
