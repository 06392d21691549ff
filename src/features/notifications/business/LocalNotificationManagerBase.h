#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/notifications/business/LocalNotificationScheduler.h"

namespace Vexlin::Notifications {

/// A start-up system over the scheduler, for the manager `T` that knows the app's kinds of notification.
template <class T>
class LocalNotificationManagerBase : public StartupSingleton<T>,
                                     public IStartupSystemAsync,
                                     public LocalNotificationScheduler {
public:
    explicit LocalNotificationManagerBase(DeviceNotifications& device)
        : LocalNotificationScheduler(device, this) {}

    std::optional<bool> Enabled() const override { return true; }

    Task<bool> StartupAsync() override {
        this->ConfigureLocalNotifications();
        return Task<bool>::Completed(true);
    }
};

} // namespace Vexlin::Notifications
