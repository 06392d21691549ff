#include "features/profile/presentation/ModularProfileHeaderController.h"

#include "features/profile/presentation/ModularProfileHeaderView.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Profile {

void ModularProfileHeaderController::Awake() {
    ProfileHeaderController::Awake();
    modularHeaderView = qobject_cast<ModularProfileHeaderView*>(view.Get());
}

void ModularProfileHeaderController::HandleTabSelected(const std::shared_ptr<UrlBuilder>& url) {
    ProfileHeaderController::HandleTabSelected(url);
    const QString address = url ? url->Url() : QString();
    if (modularHeaderView) {
        modularHeaderView->SetProfilePageView(address.contains(Navigator::ProfileDetail) ||
                                              address.contains(Navigator::ProfileFollow));
    }
}

} // namespace Vexlin::Profile
