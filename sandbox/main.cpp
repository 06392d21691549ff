#include "sandbox/catalogue/Brands.h"
#include "sandbox/frame/AppSettings.h"
#include "sandbox/frame/Server.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <iostream>
#include <sys/eventfd.h>
#include <sys/stat.h>

using namespace Vexlin::Sandbox;

namespace {

int ReadNumber(const QCommandLineParser& parser, const QCommandLineOption& option, int largest) {
    bool isNumber = false;
    const int number = parser.value(option).toInt(&isNumber);
    if (!isNumber || number < 0 || number > largest) {
        const QString message =
            QString("--%1 takes a number up to %2").arg(option.names().first()).arg(largest);
        throw std::runtime_error(message.toStdString());
    }
    return number;
}

Options ReadOptions() {
    const QCommandLineOption folder("data-dir", "Where the state and the keys are kept.", "folder");
    const QCommandLineOption port("port", "The loopback port; a free one by default.", "number", "0");
    const QCommandLineOption cards("cards", "Grows the catalogue to this many cards.", "count", "0");
    const QCommandLineOption password("demo-password", "The password that the collectors are seeded with.",
                                      "text", Options().demoPassword);
    QCommandLineParser parser;
    parser.setApplicationDescription("A local back end for Vexlin.");
    parser.addHelpOption();
    parser.addOptions({folder, port, cards, password});
    parser.process(*qApp);

    if (parser.value(folder).isEmpty()) {
        throw std::runtime_error("--data-dir is required; see --help");
    }
    return {
        .dataFolder = QDir(parser.value(folder)).absolutePath(),
        .port = static_cast<quint16>(ReadNumber(parser, port, std::numeric_limits<quint16>::max())),
        .cardCount = ReadNumber(parser, cards, Catalogue::MaxCardCount),
        .demoPassword = parser.value(password),
    };
}

// A signal handler may not call Qt, so it only wakes the event loop.
void QuitOnSignals() {
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    const auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    for (const int signal : {SIGTERM, SIGINT}) {
        std::signal(signal, [](int) { eventfd_write(wakeUp, 1); });
    }
}

} // namespace

int main(int argc, char** argv) {
    umask(S_IRWXG | S_IRWXO);
    qputenv("QT_QPA_PLATFORM", "offscreen"); // The art needs fonts, but no display.
    const QGuiApplication application(argc, argv);
    QuitOnSignals();
    try {
        World world{ReadOptions()};
        Server server(world);
        // Editions are seeded at their first request, so that the sandbox starts at once. A grown catalogue
        // takes tens of seconds to deal out to the demo collector, and none of its answers would come until
        // then: a sign-in sent meanwhile would give up first. Its first edition is ready before the sandbox
        // says so.
        if (world.options.cardCount > 0) {
            server.SeedEdition(EditionNames().front());
        }
        const quint16 port = server.Start();
        WriteAppSettings(world, port);
        std::cout << "ready https://127.0.0.1:" << port << std::endl;
        return QGuiApplication::exec();
    } catch (const std::exception& error) {
        std::cerr << "vexlin-sandbox: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
