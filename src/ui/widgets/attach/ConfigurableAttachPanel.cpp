/*
 * Configure picks the active group by key and hides the others; attach points are then looked up
 * in that group alone.
 */
#include "ui/widgets/attach/ConfigurableAttachPanel.h"

#include "core/logging/VELog.h"
#include "engine/text/Format.h"

namespace Vexlin {

void ConfigurableAttachPanel::Configure(const QString& key) {
    const auto match =
        std::ranges::find_if(attachGroups, [&](const auto& group) { return group->Key() == key; });
    if (match == attachGroups.end()) {
        VELog::LogWarning(Format("Attempting to configure panel with an unsupported key: {0}", key));
    }
    activeGroupIndex = match == attachGroups.end() ? 0 : match - attachGroups.begin();
    // ActiveGroup reads the index, so it must be set before this loop.
    for (const Ref<ConfigurableAttachGroup>& group : attachGroups) {
        group->SetActive(group == ActiveGroup());
    }
}

Ref<RectTransform> ConfigurableAttachPanel::GetAttachPoint(int index) const {
    // A bad index is only logged here, and the group then answers it with an empty reference.
    if (index < 0 || index >= NumAttachPoints()) {
        VELog::LogWarning(
            Format("Attempting to get invalid attach point: {0} in {1} group", index, ActiveGroup()->Key()));
    }
    return ActiveGroup()->GetAttachPoint(index);
}

} // namespace Vexlin
