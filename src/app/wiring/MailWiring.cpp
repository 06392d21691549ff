#include "app/wiring/Wiring.h"
#include "features/activity/business/ActivityManager.h"
#include "features/mail/business/MailManager.h"

namespace Vexlin {
namespace {

Task<std::optional<int>> UnreadMailCount(bool refresh, CancellationToken /*token*/) {
    const auto mail = Mail::MailManager::Instance();
    if (!mail) {
        return Task<std::optional<int>>::Completed(std::nullopt);
    }
    return mail->GetUnreadMailCount(refresh);
}

const Wiring mail([] { Activity::ActivityManager::SetCountSource(ActivityType::Mail, UnreadMailCount); });

} // namespace
} // namespace Vexlin
