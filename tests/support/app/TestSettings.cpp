/*
 * Writes the text to one file in the data folder, replacing what it held, and applies launch
 * options naming it.
 */
#include "tests/support/app/TestSettings.h"

#include "core/config/LaunchOptions.h"
#include "platform/storage/DataFolder.h"

#include <QFile>

namespace Vexlin::Testing {

void UseSettings(const QString& text, const QString& edition) {
    QFile file(DataFolder::File("test-settings.ini"));
    // The file is still open during Apply, so buffered text must be flushed first.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.flush()) {
        throw std::runtime_error("Cannot write the test's settings.");
    }
    LaunchOptions{.edition = edition, .settingsFile = file.fileName()}.Apply();
}

} // namespace Vexlin::Testing
