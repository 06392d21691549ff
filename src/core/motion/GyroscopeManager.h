#pragma once

#include "core/motion/GyroscopeData.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/events/Event.h"
#include "engine/tasks/Cancellation.h"

#include <QPointer>

namespace Vexlin {

/// The one reader of the motion sensor. Once a frame it samples the sensor and hands every listener the same
/// record; on a device without a sensor the listeners get the level, resting record instead.
class GyroscopeManager : public MonoBehaviourSingleton<GyroscopeManager>, public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AxisMask { X, Y, Z };

    using MonoBehaviourSingleton::MonoBehaviourSingleton;

    Task<bool> StartupAsync() override;

    bool Supported() const;
    /// Switched on, and past its wake-up.
    bool IsActive() const;
    /// Whether the sensor delivers real values yet.
    bool FoundData() const;

    /// False for a missing owner. The same listener may be added twice, and is then called twice.
    template <class Owner>
    bool Register(Owner* owner, void (Owner::*listener)(const GyroscopeData&)) {
        if (owner == nullptr) {
            return false;
        }
        OnGyroUpdate.Add(owner, listener);
        return true;
    }
    /// Removes the latest registration of that listener, if any. False only for a missing owner.
    template <class Owner>
    bool Deregister(Owner* owner, void (Owner::*listener)(const GyroscopeData&)) {
        if (owner == nullptr) {
            return false;
        }
        OnGyroUpdate.Remove(owner, listener);
        return true;
    }

    /// Asks for the sensor on behalf of `holder`, or withdraws that request. The sensor goes off only when no
    /// holder asks any more, so one screen letting go does not switch it off under another. A holder that
    /// asks twice holds one request; one that withdraws without having asked switches off a sensor nobody
    /// holds.
    void EnableGyro(bool state, QObject* holder);
    /// Makes the next frame that has listeners take the present pose as the reference.
    void BeginCalibration();

    /// From the device's right-handed frame to the scene's left-handed one.
    static Quaternion ConvertFromGyroToScene(Quaternion q);
    /// The calculated attitude, with the chosen axes held at the calibration pose.
    static Quaternion GyroAttitudeAxisMask(const GyroscopeData& data, const QList<AxisMask>& maskedAxises);

protected:
    void Update() override;

private:
    void SwitchSensor(bool state);
    Task<> WakeUpGyro(CancellationToken token);
    void InitalGyroCheck(const GyroscopeData&);
    Task<> EndInitialCheck();
    void TakeCalibratedSample();
    void TakeSample();
    static void RememberPrevious(GyroscopeData& data);

    /// Above this squared acceleration, in g, the device counts as shaken.
    AUTHORED(float, shakeMagnitude, 5);

    Event<GyroscopeData> OnGyroUpdate;
    GyroscopeData enabledGyroData;
    GyroscopeData defaultGyroData;
    GyroscopeData* current = &defaultGyroData;
    CancellationSource wakeupGyroCts;
    /// Who wants the sensor on; a holder destroyed without withdrawing stops counting.
    QList<QPointer<QObject>> holders;
    bool isWakingUpGyro = false;
    bool initialCheckDone = false;
};

} // namespace Vexlin
