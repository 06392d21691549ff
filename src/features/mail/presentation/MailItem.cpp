/*
 * Fills one inbox row and reacts to its button. The row is in one of two modes, set by SetMailData
 * or SetMailDataForLimboPack, and the button press branches on that mode. A mail is marked read
 * and opened in a popup, whose confirm button claims the reward or asks to delete the mail. The
 * unopened packs are acquired together without a popup in between. The mailbox itself lives in
 * MailManager, which the row tells about each result.
 */
#include "features/mail/presentation/MailItem.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/RawImage.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/mail/business/MailManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/info/MailItemPopup.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Mail {
namespace {

using AcquireOutcome = MailManager::AcquireOutcome;

void ShowServerError() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

} // namespace

void MailItem::Awake() {
    if (button) {
        button->OnClick.Add(this, &MailItem::OnButtonPress);
    }
}

// An index beyond the authored icons leaves the present icon in place.
void MailItem::SetIcon(int index) {
    if (index < icons.size()) {
        image->SetSource(icons.at(index));
    }
}

void MailItem::SetMailData(std::shared_ptr<MailInstanceModel> mail) {
    mailModel = std::move(mail);
    isLimboPack = false;
    // The row keeps its own status, because opening the mail changes it here while the model keeps
    // the one it was built with.
    status = mailModel->Status();
    instanceId = mailModel->Id();
    SetIcon(status == OPENED_STATUS ? READ_MAIL_INDEX : UNREAD_MAIL_INDEX);
    titleText.SetText(mailModel->Title());
    messageText.SetText(mailModel->BuildReplacementMessage());
    button.SetText(0, "Common/VIEW");
    // Cleared first, so that a creation time that can't be parsed leaves the date blank instead of
    // showing the previous mail's.
    sentTime.clear();
    if (const std::optional<DateTime> created = DateTime::TryParse(mailModel->CreateTime())) {
        sentTime = UIUtility::GetTimestampFromUtc(*created);
    }
    dateText.SetText(sentTime);
}

void MailItem::SetMailDataForLimboPack() {
    isLimboPack = true;
    // Without a model OnViewButtonPressed returns at once, so the row can't open a mail it showed
    // earlier.
    mailModel = nullptr;
    button.SetText(0, "Common/Claim");
    titleText.SetText(QString());
    const auto mail = MailManager::Instance();
    const int packs = mail ? static_cast<int>(mail->GetLimboItems().size()) : 0;
    messageText.SetText(I2Loc::GetPlural("Claim/UNCLAIMED_PACKS", packs));
    dateText.SetText(QString());
    SetIcon(UNREAD_MAIL_INDEX);
}

void MailItem::OnButtonPress() {
    if (isLimboPack) {
        OnLimboButtonPressAsync();
    } else {
        OnViewButtonPressed();
    }
}

void MailItem::OnViewButtonPressed() {
    const auto mail = MailManager::Instance();
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!mailModel || !mail || !popups) {
        return;
    }
    // Must get the status from before the line below overwrites it, since the badge drops only for
    // an unread one. It isn't awaited, so the popup opens without waiting for the server.
    mail->MarkAsRead(instanceId, status);
    // Lowered once: the row now shows the mail as read.
    status = OPENED_STATUS;
    SetIcon(READ_MAIL_INDEX);

    MailItemPopupData data;
    data.title = mailModel->Title();
    data.message = mailModel->BuildReplacementMessage();
    data.dateText = sentTime;
    // The reward decides what the popup offers: a mail with one can be claimed but not deleted
    // from here, and one without can only be deleted.
    if (mailModel->Redeemable()) {
        data.confirmText = I2Loc::Get("Common/Claim");
        data.confirmType = MailItemPopupData::ConfirmType::Claim;
        data.confirmCallback = {this, &MailItem::ClaimItem};
        data.cancelButtonReactsOnEscape = true;
    } else {
        data.confirmText = I2Loc::Get("Common/DELETE");
        data.confirmType = MailItemPopupData::ConfirmType::Delete;
        data.confirmCallback = {this, &MailItem::DeleteItem};
        data.cancelButtonReactsOnEscape = false;
    }
    data.cancelText = I2Loc::Get("Common/CLOSE");
    data.PopulateDeeplinkModels(mailModel->DeeplinkObjects(), OwnedCallback<QString>(this, [](QString link) {
                                    AnalyticsManager::TrackEventMetadata("Mail.link_clicked",
                                                                         {{"link", link}});
                                    AnalyticsManager::TrackEvent("Mail.link_clicked");
                                }));
    popups->InstantiateMailPopup(data);
}

void MailItem::DeleteItem() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    PopupData confirm;
    confirm.message = I2Loc::Get("Common/CONFIRM_MAIL_DELETION_BODY");
    confirm.title = I2Loc::Get("Common/DELETE");
    confirm.confirmText = I2Loc::Get("Common/DELETE");
    confirm.cancelText = I2Loc::Get("Common/Cancel");
    const QString id = instanceId;
    // The deletion goes on if this row is gone by then.
    confirm.confirmCallback = PopupCallback(Lifetime::Forever(), [id] {
        if (const auto mail = MailManager::Instance()) {
            mail->DeleteItem(id);
        }
    });
    // Cancelling leads back to the mail's popup. The mail is marked read again, but the row's
    // status is "opened" by then, so the badge doesn't drop a second time.
    confirm.cancelCallback = {this, &MailItem::OnViewButtonPressed};
    popups->Instantiate(confirm);
}

Task<> MailItem::ClaimItem() {
    // Copied before the wait, so that the mail reported as claimed is the one that was asked for,
    // even if the row has been given another mail meanwhile.
    const QString id = instanceId;
    const auto mail = MailManager::Instance();
    if (!mail) {
        co_return;
    }
    const std::optional<AcquireOutcome> claimed = co_await mail->ClaimMailAsync(id);
    // A refused claim keeps the mail, to be claimed again.
    if (claimed) {
        mail->OnMailClaimed(id);
    }
}

Task<> MailItem::OnLimboButtonPressAsync() {
    const auto mail = MailManager::Instance();
    if (!mail) {
        co_return;
    }
    // Maps each pack instance's id to the id of its pack, so two unopened copies of one pack stay
    // two entries as long as their instance ids differ.
    StringMap<QString> packs;
    for (const Packs::PackInstanceModel& pack : mail->GetLimboItems()) {
        packs.Set(pack.Id, pack.PackId);
    }
    // The packs already belong to the mailbox, so no mail is claimed first: a redemption response
    // is built by hand and goes through the acquisition helper directly.
    const auto claim = std::make_shared<Redemption::RedemptionResponseData>();
    claim->PackInstanceIds = packs;
    const AcquireOutcome outcome =
        co_await Redemption::RedemptionAcquisitionHelper::Acquire(claim, false, nullptr);
    // Only this outcome counts as a failure; any other one removes the entry through
    // OnLimboClaimed. The entry's fate is then left to the lists the server sends, and the recheck
    // runs on without being awaited.
    if (outcome == AcquireOutcome::NothingDelivered) {
        ShowServerError();
        mail->RecheckLimboPacks();
        co_return;
    }
    mail->OnLimboClaimed();
}

} // namespace Vexlin::Mail
