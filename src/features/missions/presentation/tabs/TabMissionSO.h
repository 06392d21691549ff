#pragma once

#include "engine/objects/Authored.h"
#include "features/missions/business/TabMissionFilter.h"
#include "ui/navigation/tabs/TabDefinitions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// A mission filter as a design asset writes it, each field by its number; the defaults pass everything.
class TabMissionFilterData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    TabMissionFilter Get() const {
        TabMissionFilter filter;
        filter.isFUTE = isFUTE;
        filter.BothFUTEAndNormal = bothFUTEAndNormal;
        filter.missionStatus = static_cast<Missions::Mission::MissionStatus>(missionStatus);
        filter.missionPeriodicity = static_cast<Missions::Mission::MissionPeriodicity>(missionPeriodicity);
        filter.missionType = static_cast<Missions::Mission::SpecificMissionType>(missionType);
        return filter;
    }

    AUTHORED(bool, isFUTE, false);
    AUTHORED(bool, bothFUTEAndNormal, false);
    /// 0 in progress, 1 claimable, 2 claimed, 3 not available, 4 achieved; 5 is any.
    AUTHORED(int, missionStatus, 5);
    /// 1 daily, 2 weekly, 3 monthly, 4 yearly, 5 permanent; 0 is any.
    AUTHORED(int, missionPeriodicity, 0);
    /// The kind of task; 0 is any.
    AUTHORED(int, missionType, 0);
};

/// The details of a mission tab: the term of its title.
class TabMissionDataObject : public TabBaseDataObject {
public:
    QString GetTitle() const override;
    QString title;
};

/// One tab of the missions screen as a design asset: its button's and view's looks, whether it stays when
/// it has nothing to list, the missions it lists, its title and whether its list tells when they expire.
class TabMissionSO : public TabBaseScriptableObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class TitleTextEnum { None = 0, THESE_MISSIONS_WILL_EXPIRE_IN = 1 };
    Q_ENUM(TitleTextEnum)

    TabMissionFilter GetFilter() const { return tabFilter ? tabFilter->Get() : TabMissionFilter(); }
    const TabBaseDataObject* GetDetails() const override;
    /// The same for every key.
    std::optional<TabDefinition> GetTabDefinition(const QString& key) const override;
    /// The list's title; empty for none.
    QString GetTiltleText() const;

    AUTHORED(QString, title);
    AUTHORED(bool, hideIfEmpty, false);
    AUTHORED(bool, interactiveIfEmpty, false);
    AUTHORED_REF(TabMissionFilterData, tabFilter);
    AUTHORED(TitleTextEnum, titleText, TitleTextEnum::None);

private:
    mutable TabMissionDataObject tabDataObject;
};

} // namespace Vexlin
