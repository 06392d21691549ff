#include "platform/sensors/Gyroscope.h"

#include "platform/sensors/DeviceGyroscope.h"

namespace Vexlin {
namespace {

std::unique_ptr<Gyroscope>& Installed() {
    static std::unique_ptr<Gyroscope> installed;
    return installed;
}

} // namespace

Gyroscope& Gyroscope::Instance() {
    if (!Installed()) {
        Install(std::make_unique<DeviceGyroscope>());
    }
    return *Installed();
}

void Gyroscope::Install(std::unique_ptr<Gyroscope> gyroscope) {
    Installed() = std::move(gyroscope);
    // Sensors must go while the application and its plug-ins are still there.
    qAddPostRoutine([] { Installed().reset(); });
}

} // namespace Vexlin
