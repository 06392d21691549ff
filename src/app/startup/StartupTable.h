#pragma once

#include "core/startup/SystemInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/text/TypeName.h"

#include <vector>

namespace Vexlin {

/// The steps of start-up. StartupSequence says when each runs, and what waits for it.
enum class StartupStep {
    Foundation = 1,
    Configuration = 2,
    Validation = 3,
    BundleDownload = 4,
    Bundles = 5,
    Maintenance = 6,
    Navigation = 7,
    GamingServices = 8,
    DeepLinks = 9,
    Attribution = 10,
    PreAuthorization = 11,
    Authorization = 12,
    Profile = 13,
    Socket = 14,
    Progression = 15,
    Base = 16,
    Secondary = 17,
    // The order of these depends on when notifications are allowed.
    Notifications,
    PushNotifications,
    Activity,
};

/// One system of the start-up table.
struct StartupRow {
    /// Its step fails, and is retried, until it has started.
    StartupRow Critical() const { return With(&StartupRow::importance, SystemStartupType::CRITICAL); }
    /// Later steps try it again, and the user is told if it never starts.
    StartupRow Major() const { return With(&StartupRow::importance, SystemStartupType::MAJOR); }
    /// Its share of the loading bar.
    StartupRow Share(float points) const { return With(&StartupRow::share, points); }
    /// It begins only when that earlier step has ended.
    StartupRow After(StartupStep earlier) const { return With(&StartupRow::pendingStep, earlier); }

    StartupStep step;
    QString name;
    /// Gives the instance; a component goes under `host`.
    IStartupSystemAsync* (*make)(const Ref<SceneObject>& host);
    SystemStartupType importance = SystemStartupType::SIGNIFICANT;
    float share = 0;
    std::optional<StartupStep> pendingStep{};

private:
    StartupRow With(auto field, auto value) const {
        StartupRow row = *this;
        row.*field = value;
        return row;
    }
};

/// A plain manager, made by its `Create`.
template <class T>
StartupRow Created(StartupStep step) {
    const auto make = [](const Ref<SceneObject>&) -> IStartupSystemAsync* { return T::Create().Get(); };
    return {step, TypeName<T>(), make};
}

/// A component, made on an object of its own.
template <class T>
StartupRow NewComponent(StartupStep step) {
    const auto make = [](const Ref<SceneObject>& host) -> IStartupSystemAsync* {
        const Ref<SceneObject> object = SceneObject::Create(TypeName<T>(), host);
        return object->AddComponent<T>().Get();
    };
    return {step, TypeName<T>(), make};
}

/// A component that is declared in BootScene.qml.
template <class T>
StartupRow InBootScene(StartupStep step) {
    const auto make = [](const Ref<SceneObject>&) -> IStartupSystemAsync* { return T::Instance().Get(); };
    return {step, TypeName<T>(), make};
}

/// Every start-up system. Those of one step are made in this order, and then started together.
std::vector<StartupRow> StartupTable();

} // namespace Vexlin
