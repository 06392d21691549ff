/*
 * Turns the command line into one run of the app, and its outcome into the process's exit code.
 */
#include "app/App.h"
#include "engine/objects/Engine.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int UsageError = 2;

} // namespace

int main(int argc, char** argv) {
    using namespace Vexlin;
    try {
        const LaunchOptions options = LaunchOptions::Parse(QStringList(argv, argv + argc));
        if (options.showsHelp) {
            std::fputs(qUtf8Printable(LaunchOptions::HelpText()), stdout);
            return 0;
        }
        // Comes before the application object is made; App in turn needs that object, so it is
        // built last.
        Engine::PrepareProcess(Engine::RenderLoop::Threaded);
        const QGuiApplication application(argc, argv);
        return App(options).Run();
    } catch (const LaunchError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return UsageError;
    }
}
