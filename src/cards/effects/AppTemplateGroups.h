#pragma once

#include "core/config/GameConfig.h"
#include "core/logging/VELog.h"
#include "engine/objects/AuthoredList.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"

namespace Vexlin::Collectibles {

/// Adds an edition's own template group to an effect factory's list of them, owned by `owner`. An edition
/// has one group: a second is refused with an error.
template <class Entry, class Group>
void AddAppTemplateGroup(AuthoredList<Entry>& groups, QObject* owner, GameConfig::AppName appName,
                         const Ref<Group>& group) {
    for (const Ref<Entry>& entry : groups) {
        if (entry && entry->App() == appName) {
            VELog::LogError(
                Format("Attempting to add app template for app={0} but it has already been added! Only "
                       "add 1 per app",
                       appName));
            return;
        }
    }
    auto* const entry = new Entry(owner);
    entry->app = EnumName(appName);
    entry->templateGroup.SetSource(group.Get());
    groups.Items().append(entry);
}

} // namespace Vexlin::Collectibles
