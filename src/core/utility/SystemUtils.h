#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/text/DateTime.h"
#include "platform/device/Device.h"

namespace Vexlin {

/// The device's identity and the time, in the forms that signed requests and analytics events carry.
class SystemUtils : public StartupSingleton<SystemUtils>, public IStartupSystemAsync {
public:
    /// The servers know no desktop platform.
    static constexpr auto s_OS = "android";
    static constexpr float s_MaxResolutionScale = 3;
    static inline float s_ResolutionScale = 1;

    static QString s_DeviceId() { return Device::Id(); }
    static QString s_OsVersion() { return Device::OperatingSystem(); }
    static QString s_DeviceModelVersion() { return Device::Model(); }
    static qint64 s_UnixTimeStamp();

    /// "de", "es" or, for every other language, "en".
    static QString GetDeviceLanguage();

    /// In the device's local time.
    static DateTime UnixTimeStampToDateTime(double unixTimeStamp);
    static qint64 DateTimeToUnixTimestamp(DateTime dateTime);

    Task<bool> StartupAsync() override;
};

} // namespace Vexlin
