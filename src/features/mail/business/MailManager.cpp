/*
 * Keeps the signed-in user's mail and pack lists and an unread count, and carries out reading,
 * deleting and claiming. A forced refresh replaces the lists and updates the activity badge, while
 * the other methods edit the cached list and raise events for the screens. Sign-out empties
 * everything through Forget, and sessionsEnded lets a request notice that its session is over.
 */
#include "features/mail/business/MailManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/logging/VELog.h"
#include "core/session/AuthorizationManager.h"
#include "engine/tasks/Tasks.h"
#include "features/activity/business/ActivityManager.h"
#include "features/packs/data/PacksService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/progression/business/ProgressionManager.h"
#include "ui/loading/LoadingManager.h"

#include <algorithm>

namespace Vexlin::Mail {

using Activity::ActivityManager;

MailManager::MailManager() {
    AuthorizationManager::SignedOut.Add(this, &MailManager::Forget);
}

void MailManager::Forget() {
    // Requests compare this number before and after waiting. One that began at 2 finds 3 after a
    // sign-out and drops its answer, so the former user's mail cannot fill the emptied lists.
    ++sessionsEnded;
    mailInstances.clear();
    packInstanceModels.clear();
    unreadMailCount.reset();
}

// Gives an empty id when there is no profile manager.
QString MailManager::ProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

Task<std::optional<MailService::MailList>> MailManager::GetMailItemsFromServer(bool forceRefresh) {
    // Without a forced refresh the caller gets the cached list, which is empty before the first
    // load; nullopt is kept for a refresh that failed or outlived its session.
    if (!forceRefresh) {
        co_return mailInstances;
    }
    const QString profileId = ProfileId();
    const int session = sessionsEnded;
    // Both requests are created before either is awaited, so the second does not wait for the
    // first answer.
    Task<std::optional<MailService::MailList>> mails = MailService::Instance()->GetMailAsync(profileId);
    Task<std::optional<QList<Packs::PackInstanceModel>>> packs =
        Packs::PacksService::Instance()->FindPacksAsync(PROFILE, profileId);
    const std::optional<MailService::MailList> foundMails = co_await mails;
    const std::optional<QList<Packs::PackInstanceModel>> foundPacks = co_await packs;
    // The lists are replaced only together. If either request fails, both keep their old contents
    // and the badge does not change.
    if (!foundMails || !foundPacks || session != sessionsEnded) {
        co_return std::nullopt;
    }
    mailInstances = *foundMails;
    packInstanceModels = *foundPacks;
    if (const auto activity = ActivityManager::Instance()) {
        activity->SetActivity(ActivityType::Mail, CountUnreadItems(), false);
    }
    co_return mailInstances;
}

// Limbo packs count as one entry however many there are: 4 mails with limbo packs make 5.
int MailManager::GetTotalCount() const {
    return static_cast<int>(mailInstances.size()) + (HasLimboPacks() ? 1 : 0);
}

int MailManager::CountUnreadItems() const {
    const auto unread =
        std::ranges::count_if(mailInstances, [](const MailInstance& mail) { return !mail.IsOpened(); });
    return static_cast<int>(unread) + (HasLimboPacks() ? 1 : 0);
}

Task<std::optional<int>> MailManager::GetUnreadMailCount(bool forceRefresh) {
    if (!forceRefresh && unreadMailCount) {
        co_return unreadMailCount;
    }
    const int session = sessionsEnded;
    Task<std::optional<int>> mails = MailService::Instance()->GetMailUnreadCountOnly();
    Task<std::optional<int>> packs = Packs::PacksService::Instance()->FindLimboPackCountOnly();
    const std::optional<int> mailCount = co_await mails;
    const std::optional<int> packCount = co_await packs;
    // Unlike the full refresh, one answer is enough here, and the failed half counts as zero. With
    // 3 unread mails and 5 limbo packs the result is 4; with the mail request failed and 2 packs
    // it is 1. If both fail, the previous count is returned.
    if ((!mailCount && !packCount) || session != sessionsEnded) {
        co_return unreadMailCount;
    }
    unreadMailCount = mailCount.value_or(0);
    if (packCount && *packCount >= 1) {
        *unreadMailCount += 1;
    }
    co_return unreadMailCount;
}

Task<std::optional<MailInstance>> MailManager::MarkAsRead(QString instanceId, QString status) {
    const std::optional<MailInstance> updated =
        co_await MailService::Instance()->MarkAsReadAsync(ProfileId(), instanceId);
    // `status` is the mail's state before this call. The badge goes down only for a mail that is
    // in the list and was not opened before, so reading it again does not lower the badge twice.
    if (updated && MarkAsReadLocally(*updated) && status != MailInstance::OPENED_STATUS) {
        RefreshActivity(-1);
    }
    co_return updated;
}

bool MailManager::MarkAsReadLocally(const MailInstance& instance) {
    // Matches by Id and replaces the whole entry with the server's version, keeping its place in
    // the list.
    const auto found = std::ranges::find(mailInstances, instance.Id, &MailInstance::Id);
    if (found == mailInstances.end()) {
        return false;
    }
    *found = instance;
    return true;
}

void MailManager::RefreshActivity(int change) {
    if (const auto activity = ActivityManager::Instance()) {
        activity->RefreshActivity(ActivityType::Mail, change, false);
    }
}

Task<> MailManager::DeleteItem(QString instanceId) {
    // The mail leaves the list before the server is asked, so a second call for the same id stops
    // here and sends no request.
    if (!RemoveItem(instanceId)) {
        co_return;
    }
    const Task<int> deleting = MailService::Instance()->DeleteItemAsync(ProfileId(), instanceId);
    // Listeners get the task of the request itself and can follow the deletion while it is under
    // way.
    DeleteMailCalled.Raise(deleting);
    co_await deleting;
}

bool MailManager::RemoveItem(const QString& instanceId) {
    const auto found = std::ranges::find(mailInstances, instanceId, &MailInstance::Id);
    if (found == mailInstances.end()) {
        VELog::LogWarning("Unable to remove mail from list?");
        return false;
    }
    mailInstances.erase(found);
    return true;
}

// Gives nullopt when the claim itself failed, otherwise how the celebration ended. The mail stays
// in the list until OnMailClaimed takes it out.
Task<std::optional<MailManager::AcquireOutcome>> MailManager::ClaimMailAsync(QString mailId) {
    LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
    const std::shared_ptr<MailService::ClaimMailData> claim =
        co_await MailService::Instance()->ClaimMailAsync(ProfileId(), mailId);
    // The overlay has to go before Acquire presents the rewards.
    overlay.Hide();
    if (!claim) {
        co_return std::nullopt;
    }
    const AcquireOutcome outcome =
        co_await Redemption::RedemptionAcquisitionHelper::Acquire(claim->redemptionData, false, nullptr);
    // Leaving the celebration through a set link still delivered the claim.
    if (outcome != AcquireOutcome::NothingDelivered && claim->redemptionData &&
        claim->redemptionData->UserProfile) {
        if (const auto profiles = Profile::ProfileManager::Instance()) {
            profiles->UpdateCurrentUserProfile(claim->redemptionData->UserProfile, true, true);
        }
    }
    // The claim ends once the season's progress shows the experience it gave.
    if (outcome != AcquireOutcome::NothingDelivered && claim->redemptionData &&
        claim->redemptionData->Xp > 0 && Progression::ProgressionManager::Instance()) {
        co_await Progression::ProgressionManager::Instance()->GetMainCurrentProgression();
    }
    co_return outcome;
}

void MailManager::OnMailClaimed(const QString& instanceId) {
    // A mail that has already gone is neither tracked nor announced a second time.
    if (!RemoveItem(instanceId)) {
        return;
    }
    AnalyticsManager::TrackEvent("Mail.Claim");
    RefreshMailList.Raise();
}

void MailManager::OnLimboClaimed() {
    RemoveLimboItem();
    RefreshMailList.Raise();
}

Task<> MailManager::RecheckLimboPacks() {
    // An opening whose answer was lost may have been done all the same; the kept entry would then offer
    // packs that are gone, and every claim of it would fail.
    if (co_await GetMailItemsFromServer(true)) {
        RefreshMailList.Raise();
    }
}

} // namespace Vexlin::Mail
