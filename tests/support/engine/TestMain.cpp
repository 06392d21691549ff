#include "engine/objects/Engine.h"
#include "engine/time/Clock.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    Vexlin::Engine::PrepareProcess();
    const QGuiApplication application(argc, argv);
    Vexlin::Clock::UseSteppedTime();
    return RUN_ALL_TESTS();
}
