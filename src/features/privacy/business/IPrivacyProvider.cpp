/*
 * Links a consent sub-group to its parent both ways: the parent shares ownership, the child holds
 * a plain pointer that must not outlive the parent.
 */
#include "features/privacy/business/IPrivacyProvider.h"

#include "core/logging/VELog.h"

namespace Vexlin::Privacy {

void IPrivacyProvider::PrivacyGroup::AddSubgroup(const std::shared_ptr<PrivacyGroup>& subGroup) {
    if (!subGroup) {
        VELog::LogError("PrivacyGroup.AddSubGroup() Invalid subGroup!");
        return;
    }
    if (!SubGroups) {
        SubGroups.emplace();
    }
    SubGroups->append(subGroup);
    subGroup->Parent = this;
}

} // namespace Vexlin::Privacy
