#pragma once

#include "engine/objects/Authored.h"
#include "features/missions/business/TabMissionFilter.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// One tab of the missions screen as a design asset: its title, its filter, and whether it tells when its
/// missions expire.
class TabMissionSO : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    TabMissionFilter GetFilter() const {
        TabMissionFilter filter;
        filter.isFUTE = isFUTE;
        filter.BothFUTEAndNormal = bothFUTEAndNormal;
        filter.missionStatus = static_cast<Missions::Mission::MissionStatus>(missionStatus);
        filter.missionPeriodicity = static_cast<Missions::Mission::MissionPeriodicity>(missionPeriodicity);
        return filter;
    }

    AUTHORED(QString, titleTerm);
    AUTHORED(QString, emptyTerm);
    AUTHORED(bool, isFUTE, false);
    AUTHORED(bool, bothFUTEAndNormal, false);
    /// A mission status by number; 5 is any.
    AUTHORED(int, missionStatus, 5);
    /// A periodicity by number; 0 is any.
    AUTHORED(int, missionPeriodicity, 0);
    AUTHORED(bool, showsExpiry, false);
};

} // namespace Vexlin
