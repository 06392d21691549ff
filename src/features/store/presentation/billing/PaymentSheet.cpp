/*
 * Puts a price before the user and reports the choice through one of two callbacks. Open finds or
 * loads the sheet, Show stores the callbacks and fills in the texts, and both buttons end in
 * Close.
 */
#include "features/store/presentation/billing/PaymentSheet.h"

#include "core/localization/I2Loc.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin::Store {

Task<> PaymentSheet::Open(QString price, OwnedCallback<> onPay, OwnedCallback<> onCancel) {
    // Close only deactivates the sheet, so a search without inactive objects would miss it and
    // load the scene again.
    Ref<PaymentSheet> sheet = Scenes::FindComponent<PaymentSheet>(Inactive::Include);
    if (!sheet) {
        co_await Scenes::LoadAsync(SceneName)->Finished();
        sheet = Scenes::FindComponent<PaymentSheet>(Inactive::Include);
    }
    if (!sheet) {
        onCancel();
        co_return;
    }
    sheet->Show(price, std::move(onPay), std::move(onCancel));
}

void PaymentSheet::Awake() {
    payButton->OnClick.Add(this, [this] { Close(true); });
    cancelButton->OnClick.Add(this, [this] { Close(false); });
}

void PaymentSheet::Show(const QString& price, OwnedCallback<> onPay, OwnedCallback<> onCancel) {
    // A sheet that was still open is answered as cancelled first.
    if (cancel) {
        Close(false);
    }
    pay = std::move(onPay);
    cancel = std::move(onCancel);
    message->SetText(I2Loc::Get("Store/TEST_PAYMENT_MESSAGE", {price}));
    payButton->SetText(0, StringAndParams("Store/TEST_PAYMENT_PAY", {price}));
    Object()->SetActive(true);
}

void PaymentSheet::Close(bool paid) {
    Object()->SetActive(false);
    // Both members are emptied before the callback runs, so a callback that opens the sheet again
    // doesn't have its new callbacks wiped.
    const OwnedCallback<> answer = paid ? std::exchange(pay, {}) : std::exchange(cancel, {});
    pay = {};
    cancel = {};
    if (answer) {
        answer();
    }
}

} // namespace Vexlin::Store
