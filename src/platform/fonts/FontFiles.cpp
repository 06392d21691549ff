#include "platform/fonts/FontFiles.h"

#include <QFile>
#include <QFontDatabase>
#include <QMutex>
#include <QSet>

#include <fontconfig/fontconfig.h>

namespace Vexlin::FontFiles {

QStringList FilesOf(const QString& family) {
    QStringList files;
    FcPattern* const pattern = FcPatternCreate();
    FcObjectSet* const properties = FcObjectSetBuild(FC_FILE, nullptr);
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    if (FcFontSet* const found = FcFontList(nullptr, pattern, properties)) {
        for (int index = 0; index < found->nfont; ++index) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(found->fonts[index], FC_FILE, 0, &file) == FcResultMatch) {
                files.append(QString::fromUtf8(reinterpret_cast<const char*>(file)));
            }
        }
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return files;
}

bool IsWrapped(const QString& file) {
    QFile font(file);
    if (!font.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray signature = font.read(4);
    return signature == "wOFF" || signature == "wOF2";
}

void PreferPlainFiles(const QStringList& families) {
    // A process that starts the app again (a journeys program that runs several of its tests in one process)
    // adds each file once.
    static QMutex lock;
    static QSet<QString> added;
    const QMutexLocker locked(&lock);
    // Qt lists the system's fonts once, at its first look; a file added after that takes the place of the
    // same face, where one added before would be listed first and lose to the system's own.
    QFontDatabase::families();
    for (const QString& family : families) {
        const QStringList files = FilesOf(family);
        if (!std::ranges::any_of(files, &IsWrapped)) {
            continue;
        }
        for (const QString& file : files) {
            if (!IsWrapped(file) && !added.contains(file) && QFontDatabase::addApplicationFont(file) >= 0) {
                added.insert(file);
            }
        }
    }
}

} // namespace Vexlin::FontFiles
