#include "core/caching/VideoCache.h"
#include "core/config/LaunchOptions.h"
#include "core/logging/VELog.h"
#include "engine/objects/Engine.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int UsageError = 2;

int Run(int& argc, char** argv) {
    Vexlin::Engine::PrepareProcess();
    const QGuiApplication application(argc, argv);
    Vexlin::VELog::Initialize();
    Vexlin::VideoCache::Install();
    Vexlin::Engine engine;
    return engine.Run();
}

} // namespace

int main(int argc, char** argv) {
    using Vexlin::LaunchOptions;
    try {
        const LaunchOptions options = LaunchOptions::Parse(QStringList(argv, argv + argc));
        if (options.showsHelp) {
            std::fputs(qUtf8Printable(LaunchOptions::HelpText()), stdout);
            return 0;
        }
        options.Apply();
    } catch (const Vexlin::LaunchError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return UsageError;
    }
    return Run(argc, argv);
}
