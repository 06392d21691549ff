/*
 * Keeps the latest entry for each factory name and, on an edition switch, rebuilds the living ones
 * in the order of FactoryOrder, whatever the order in which they entered.
 */
#include "core/config/EditionDependents.h"

#include "engine/events/EngineLog.h"

#include <QHash>

namespace Vexlin {

namespace {

struct Entry {
    // Tells at rebuild time whether the factory still lives; one that has gone is treated like one
    // that never entered.
    Ref<QObject> factory;
    std::function<void()> reinitialize;
};

QHash<QString, Entry>& Factories() {
    // Made on first use, so a factory may enter itself however early it wakes.
    static QHash<QString, Entry> factories;
    return factories;
}

} // namespace

void EditionDependents::AddFactory(const QString& className, const Ref<QObject>& factory,
                                   std::function<void()> reinitialize) {
    Factories().insert(className, {factory, std::move(reinitialize)});
}

void EditionDependents::ReinitializeFactories() {
    for (const char* className : FactoryOrder) {
        const auto entry = Factories().constFind(className);
        if (entry == Factories().cend() || !entry->factory) {
            EngineLog::Error(
                QString("GameConfig.ReinitializeFactories() %1.Instance is null! This will cause the "
                        "factory templates to not be set properly.")
                    .arg(className));
            // One absent factory does not keep those after it from being rebuilt.
            continue;
        }
        // A copy, since rebuilding may wake another factory that enters itself.
        const std::function<void()> reinitialize = entry->reinitialize;
        reinitialize();
    }
}

} // namespace Vexlin
