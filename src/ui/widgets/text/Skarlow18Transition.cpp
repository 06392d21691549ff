/*
 * Writes the date and the user's name whenever the panel is enabled, and the name again after a
 * successful login.
 */
#include "ui/widgets/text/Skarlow18Transition.h"

#include "core/account/AccountSummary.h"
#include "engine/text/Culture.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void Skarlow18Transition::OnEnable() {
    SetDate();
    SetUsername();
}

void Skarlow18Transition::SetDate() {
    // Only slashes are replaced, so a short date written with dashes keeps them.
    dateText->SetText(Clock::UtcNow().ToLocalTime().ToString("d", Culture::Current()).replace('/', '.'));
}

void Skarlow18Transition::SetUsername() {
    const std::optional<AccountSummary> profile = AccountSummary::Current();
    // Without a current account the text stays as it was.
    if (profile && userNameText) {
        userNameText->SetText(profile->Username);
    }
}

void Skarlow18Transition::CheckUserLogin(bool success, bool /*isExistingUser*/) {
    if (success) {
        SetUsername();
    }
}

} // namespace Vexlin
