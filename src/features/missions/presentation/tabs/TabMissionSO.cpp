/*
 * Supplies a mission tab's localized texts and its rules for being empty from the values set on
 * the asset.
 */
#include "features/missions/presentation/tabs/TabMissionSO.h"

#include "core/localization/I2Loc.h"

namespace Vexlin {

QString TabMissionDataObject::GetTitle() const {
    return I2Loc::Get(title);
}

const TabBaseDataObject* TabMissionSO::GetDetails() const {
    // Each call refreshes and returns the same member, so the pointer is good only while this
    // asset lives.
    tabDataObject.title = title;
    return &tabDataObject;
}

std::optional<TabDefinition> TabMissionSO::GetTabDefinition(const QString& /*key*/) const {
    TabDefinition definition;
    definition.hideIfEmpty = hideIfEmpty;
    definition.interactiveIfEmpty = interactiveIfEmpty;
    return definition;
}

QString TabMissionSO::GetTiltleText() const {
    return titleText == TitleTextEnum::THESE_MISSIONS_WILL_EXPIRE_IN
               ? I2Loc::Get("Missions/THESE_MISSIONS_WILL_EXPIRE_IN")
               : QString();
}

} // namespace Vexlin
