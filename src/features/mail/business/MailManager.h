#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/mail/data/MailService.h"
#include "features/packs/data/PackDefinitionModel.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"

#include "engine/events/Event.h"

namespace Vexlin::Mail {

/// The user's mailbox: the mails in server order and the unopened packs, which the inbox offers as one
/// entry. It answers the Mail badge's count and opens, deletes and claims mails.
class MailManager : public StartupSingleton<MailManager>, public IStartupSystemAsync {
public:
    static constexpr auto PROFILE = "profile";

    using AcquireOutcome = Redemption::RedemptionAcquisitionHelper::AcquireOutcome;

    MailManager();

    std::optional<bool> Enabled() const override { return true; }
    /// The mailbox loads nothing at start-up.
    Task<bool> StartupAsync() override { return Task<bool>::Completed(true); }

    /// With `forceRefresh`, the mails and unopened packs are fetched together; when either fails the kept
    /// lists stay and the result is null. Without it, the kept mails.
    Task<std::optional<MailService::MailList>> GetMailItemsFromServer(bool forceRefresh);
    const MailService::MailList& GetMailItems() const { return mailInstances; }
    const QList<Packs::PackInstanceModel>& GetLimboItems() const { return packInstanceModels; }
    bool HasLimboPacks() const { return !packInstanceModels.isEmpty(); }
    /// The mails, and one entry for all unopened packs.
    int GetTotalCount() const;
    /// Unread mails, and one for any unopened packs.
    int CountUnreadItems() const;

    /// The server's unread mails and one for any unopened packs; kept until forced again.
    Task<std::optional<int>> GetUnreadMailCount(bool forceRefresh);

    /// Marks the mail read on the server; the badge drops by one when the shown status was unread.
    Task<std::optional<MailInstance>> MarkAsRead(QString instanceId, QString status);
    bool MarkAsReadLocally(const MailInstance& instance);
    void RefreshActivity(int change);

    /// Removes the mail from the list at once, and from the server when it was listed.
    Task<> DeleteItem(QString instanceId);
    bool RemoveItem(const QString& instanceId);

    /// Claims the mail's reward and celebrates it. No value when the server refused the claim; otherwise how
    /// the delivery ended.
    Task<std::optional<AcquireOutcome>> ClaimMailAsync(QString mailId);
    void OnMailClaimed(const QString& instanceId);
    void OnLimboClaimed();
    void RemoveLimboItem() { packInstanceModels = {}; }
    /// After a failed claim of the unopened packs: asks the server for the lists again and, once they come,
    /// tells the inbox, which then shows the entry only if the packs are still unopened.
    Task<> RecheckLimboPacks();

    /// The inbox listens: a delete request has started.
    Event<Task<int>> DeleteMailCalled;
    /// The inbox listens: the kept lists changed.
    Event<> RefreshMailList;

private:
    static QString ProfileId();
    /// The next user to sign in has a mailbox of their own: a failed fetch must not show them this one.
    void Forget();

    MailService::MailList mailInstances;
    QList<Packs::PackInstanceModel> packInstanceModels;
    std::optional<int> unreadMailCount;
    /// Counts the sign-outs, so that an answer asked for before one is not kept for the next user.
    int sessionsEnded = 0;
};

} // namespace Vexlin::Mail
