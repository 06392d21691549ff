/*
 * Lays out the inbox and keeps it in step with the mailbox. MailController fetches the lists
 * through MailManager or reacts to its events, then hands MailView only a row count. The view
 * creates that many rows and fills each one from MailManager as its cell is added, so the count
 * and the lists must agree.
 */
#include "features/mail/presentation/MailView.h"

#include "engine/tasks/Tasks.h"
#include "features/mail/business/MailManager.h"
#include "features/mail/presentation/MailItem.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Mail {

void MailView::Awake() {
    scrollView->CellAdded.Add(this, &MailView::OnCellAdded);
}

Ref<PullRefreshPanel> MailView::GetPullRefreshPanel() const {
    return pullRefreshPanel.Get();
}

void MailView::UpdateView(int itemCount) {
    scrollView->Clear();
    noMessageText->SetActive(itemCount == 0);
    if (itemCount > 0) {
        scrollView->Init(itemCount);
        scrollView->ScrollToTop();
    }
}

void MailView::OnCellAdded(const Ref<AutoScrollCell>& cell, int index) {
    const Ref<MailItem> item = cell ? cell->GetComponent<MailItem>() : nullptr;
    const auto mail = MailManager::Instance();
    if (!item || !mail) {
        return;
    }
    const bool hasLimboPacks = mail->HasLimboPacks();
    // The packs' entry takes row 0 and shifts the mails by one: with packs and three mails there
    // are four rows, and row 3 shows mail 2.
    if (hasLimboPacks && index == 0) {
        item->SetMailDataForLimboPack();
        return;
    }
    const int mailIndex = hasLimboPacks ? index - 1 : index;
    // The lists are read when the cell is added, so a row beyond the present mails is left
    // unfilled.
    if (mailIndex < 0 || mailIndex >= mail->GetMailItems().size()) {
        return;
    }
    item->SetMailData(std::make_shared<MailInstanceModel>(mail->GetMailItems().at(mailIndex)));
}

void MailController::Awake() {
    if (view->GetPullRefreshPanel()) {
        view->GetPullRefreshPanel()->OnRefresh.Add(this, [this] { GetMailFromServer(); });
    }
    if (const auto mail = MailManager::Instance()) {
        // Both events are hooked up before the first fetch starts.
        mail->DeleteMailCalled.Add(this, [this](const Task<int>& deleting) { OnDelete(deleting); });
        mail->RefreshMailList.Add(this, &MailController::GetMailFromCache);
    }
    GetMailFromServer();
}

void MailController::ShowLoading(bool shown) {
    if (shown) {
        loadingScreen->ShowDefault();
    } else {
        loadingScreen->Hide();
    }
}

Task<> MailController::GetMailFromServer() {
    const auto mail = MailManager::Instance();
    if (!mail) {
        co_return;
    }
    ShowLoading(true);
    // A failed fetch keeps the lists there were, and shows them again.
    co_await mail->GetMailItemsFromServer(true);
    view->UpdateView(mail->GetTotalCount());
    ShowLoading(false);
}

void MailController::GetMailFromCache() {
    const auto mail = MailManager::Instance();
    if (!mail) {
        return;
    }
    ShowLoading(true);
    view->UpdateView(mail->GetTotalCount());
    ShowLoading(false);
}

Task<> MailController::OnDelete(Task<int> deleting) {
    ShowLoading(true);
    // The number removed is ignored: the list is laid out again from the kept mails whether or not
    // the server deleted anything.
    co_await deleting;
    GetMailFromCache();
}

} // namespace Vexlin::Mail
