#include "engine/objects/Engine.h"
#include "engine/time/Clock.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // The tests step the basic loop's frames; a test may run copies of its program under the app's own loop.
    const bool threaded = qEnvironmentVariable("VEXLIN_TEST_RENDER_LOOP") == "threaded";
    Vexlin::Engine::PrepareProcess(threaded ? Vexlin::Engine::RenderLoop::Threaded
                                            : Vexlin::Engine::RenderLoop::Basic);
    const QGuiApplication application(argc, argv);
    Vexlin::Clock::UseSteppedTime();
    return RUN_ALL_TESTS();
}
