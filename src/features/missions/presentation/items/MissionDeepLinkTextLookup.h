#pragma once

#include "core/localization/TextLookup.h"
#include "core/startup/Singleton.h"

namespace Vexlin::Missions {

/// The words of the button that leads to where a mission is done, by the route of its link; "Go" for a
/// route of its own.
class MissionDeepLinkTextLookup : public DeepLinkTextLookup, public Singleton<MissionDeepLinkTextLookup> {
protected:
    StringMap<QString> CreateDictionary() const override;
    QString DefaultValue() const override;
};

} // namespace Vexlin::Missions
