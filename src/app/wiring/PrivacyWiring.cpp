/*
 * Supplies the privacy feature with its consent popup and its preferences popup. Showing the
 * preferences is a task that lasts until the selection is made; its result tells whether the popup
 * could be shown, not what was selected.
 */
#include "app/wiring/Wiring.h"
#include "features/privacy/business/OneTrustPrivacyProvider.h"
#include "features/privacy/business/PrivacyPorts.h"
#include "features/privacy/presentation/ConsentPopup.h"
#include "features/privacy/presentation/PrivacyPopup.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {
namespace {

Task<bool> ShowPrivacyPreferences(Privacy::IPrivacyProvider* provider, bool backButtonEnabled) {
    const auto popups = PopupManager::Instance();
    const Ref<Privacy::PrivacyPopup> popup =
        popups
            ? popups->InstantiateNamed<Privacy::PrivacyPopup>(Privacy::OneTrustPrivacyProvider::PopupTemplate)
            : nullptr;
    if (!popup) {
        co_return false;
    }
    popup->Initialize(provider, backButtonEnabled);
    popup->Object()->SetActive(true);
    co_await popup->WaitForSelection();
    // The popup can be destroyed while the coroutine is suspended, so the reference is tested
    // again before its object is used.
    if (popup) {
        Destroy(popup->Object());
    }
    co_return true;
}

const Wiring privacy([] {
    Privacy::PrivacyPorts::AskConsent = Privacy::ConsentUtility::CreateConsentPopup;
    Privacy::PrivacyPorts::ShowPreferences = ShowPrivacyPreferences;
});

} // namespace
} // namespace Vexlin
