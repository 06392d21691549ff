/*
 * Plays a provider's sign-in locally, with a popup that lists the given accounts. Login shows the
 * buttons and waits on one pending answer, which a press completes: an account stores `signedIn`
 * and returns it, while cancelling returns neither identity nor error, which ProviderLoginManager
 * treats as a failed sign-in.
 */
#include "features/login/data/LocalAccountChooser.h"

#include "core/localization/I2Loc.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/text/Guid.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/trays/PopupWindowData.h"

namespace Vexlin::Login {

LocalAccountChooser::LocalAccountChooser(QString provider, QList<Account> accounts)
    : provider(std::move(provider)), accounts(std::move(accounts)) {}

ProviderIdentity LocalAccountChooser::IdentityOf(const QString& userId) const {
    return {.UserId = userId,
            .Token = "local-" + NewGuid(),
            .Email = userId + "@" + provider.toLower() + ".test"};
}

Task<ProviderAnswer> LocalAccountChooser::Login() {
    TaskCompletionSource<ProviderAnswer> chosen;
    QList<PopupButtonData> buttons;
    const auto choose = [this, chosen](const QString& userId) {
        return PopupCallback(this, [this, chosen, userId] {
            // Set before the answer is completed, so code that resumes from the await already
            // finds the user signed in.
            signedIn = IdentityOf(userId);
            chosen.TrySetResult(ProviderAnswer{signedIn, {}});
        });
    };
    for (const Account& account : accounts) {
        buttons.append({account.name, choose(account.userId)});
    }
    // Made anew for each popup, for example "google-" and eight characters of a GUID, so it does
    // not match a listed account.
    const QString newUser = provider.toLower() + "-" + NewGuid().left(8);
    buttons.append({I2Loc::Get("Login/STAND_IN_NEW_ACCOUNT"), choose(newUser)});
    const PopupCallback cancel(this, [chosen] { chosen.TrySetResult(ProviderAnswer{}); });
    // The same callback also serves as the popup's own cancel, so either way out completes the
    // answer and Login does not wait on.
    buttons.append({I2Loc::Get("Common/Cancel"), cancel, PopupButtonData::Style::Muted, true});
    PopupManager::Instance()->ShowConfigurablePopup({I2Loc::Get("Login/STAND_IN_TITLE", {provider}),
                                                     I2Loc::Get("Login/STAND_IN_BODY", {provider}), cancel,
                                                     buttons});
    co_return co_await chosen.GetTask();
}

} // namespace Vexlin::Login
