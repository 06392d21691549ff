#include "tests/fuzz/FuzzInput.h"

#include "core/config/LaunchOptions.h"
#include "engine/events/EngineLog.h"

#include <QGuiApplication>
#include <QTemporaryDir>

/// Every target starts alike: an application (rich text's sprites need fonts, and so one with a display), the
/// edition's settings in a data folder of the process's own, and logs and Qt's messages silenced, since a
/// logged line for each of millions of inputs would slow the search to a crawl.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace Vexlin;
    static const QGuiApplication application(*argc, *argv);
    static const QTemporaryDir dataFolder;
    EngineLog::SetSink([](EngineLog::Level, const QString&) {});
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    LaunchOptions{.edition = "Zezezuve", .dataFolder = dataFolder.path()}.Apply();
    return 0;
}
