#include "engine/objects/Engine.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    Vexlin::Engine::PrepareProcess();
    const QGuiApplication application(argc, argv);
    Vexlin::Engine engine;
    return engine.Run();
}
