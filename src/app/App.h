#pragma once

#include "core/config/LaunchOptions.h"

namespace Vexlin {

/// One run of the app: its settings, data folder, log and secrets. The program and the journeys both launch
/// this. It must outlive the engine, whose scenes may still save something as they go.
class App {
public:
    /// Needs a QGuiApplication. Throws LaunchError. When the app already runs on the same data folder, it
    /// hands this launch's link over, and Run returns at once.
    explicit App(const LaunchOptions& options);
    App(const App&) = delete;
    ~App();

    /// Makes the engine, boots and shows the window until the app quits. Returns the exit code.
    int Run();

    /// Loads the first scene, which starts everything else, into an engine that already exists.
    void Boot();

    /// True when another run already had this data folder, and took this launch's link instead.
    bool HandedOver() const { return handedOver; }

private:
    bool handedOver = false;
};

} // namespace Vexlin
