/*
 * Supplies the unread count of the mail activity and the action of the inbox deep link, both of
 * which look up their manager when called.
 */
#include "app/wiring/Wiring.h"
#include "features/activity/business/ActivityManager.h"
#include "features/mail/business/MailManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {
namespace {

Task<std::optional<int>> UnreadMailCount(bool refresh, CancellationToken /*token*/) {
    const auto mail = Mail::MailManager::Instance();
    if (!mail) {
        // This function is no coroutine and hands back the manager's own task, so the case without
        // a manager needs a task that is already completed.
        return Task<std::optional<int>>::Completed(std::nullopt);
    }
    return mail->GetUnreadMailCount(refresh);
}

/// "inbox" opens the mail screen on its inbox.
Task<bool> OpenInbox(QStringList /*args*/, bool clearStack) {
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->NavigateToMail(LayoutDefinitions::MailTabs::Inbox, clearStack);
    }
    // The result is true whether or not a navigation manager was there to act.
    return Task<bool>::Completed(true);
}

const Wiring mail([] {
    Activity::ActivityManager::SetCountSource(ActivityType::Mail, UnreadMailCount);
    DeepLinkRoutes::SetAction(DeepLinkConstants::INBOX, OpenInbox);
});

} // namespace
} // namespace Vexlin
