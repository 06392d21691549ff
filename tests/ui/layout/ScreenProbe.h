#pragma once

#include "core/time/ExtendedTime.h"
#include "engine/tasks/Tasks.h"
#include "ui/layout/screens/UpdateableScreenControllerBase.h"

#include <cmath>

namespace Vexlin::Testing {

/// A refreshing screen whose fetch takes `fetchSeconds` and fails while `failing` is set. It writes down when
/// each fetch began, in whole seconds since it was made, and when it showed its loading state.
class ScreenProbe : public UpdateableScreenControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    QString TakeNotes() { return std::exchange(notes, {}).join(' '); }
    void Focus(bool hasFocus) { OnApplicationFocus(hasFocus); }
    using ScreenControllerBase::RenewCollectibleDetailsToken;

    bool failing = false;
    double fetchSeconds = 2;

protected:
    void ShowDataLoading() override { notes.append("loading"); }

    Task<bool> UpdateDataAsync(CancellationToken token) override {
        notes.append("fetch@" + QString::number(std::lround(ExtendedTime::RealtimeSinceStartup() - born)));
        co_await Delay(Seconds(fetchSeconds), token);
        RestartDelayedUpdateData(failing);
        co_return !failing;
    }

private:
    QStringList notes;
    double born = ExtendedTime::RealtimeSinceStartup();
};

} // namespace Vexlin::Testing
