/*
 * Collects a user report from a form and sends it. Init sets whom the report is about and the
 * note's length limit, while Start wires the form's controls so that they write into reportModel.
 * Pressing the report button checks that model and passes it to the service, and one of two
 * answers comes back. The sending flag spans the time between the press and the answer.
 */
#include "ui/popups/report/ReportController.h"

#include "core/account/ReportModel.h"
#include "core/account/ReportService.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/InputField.h"
#include "engine/controls/Toggle.h"
#include "engine/events/Guard.h"
#include "engine/events/OwnedCallback.h"
#include "engine/text/EnumNames.h"
#include "engine/typography/TextItem.h"
#include "ui/navigation/web/WebBrowserView.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {

using Reason = ReportModel::Reason;

void ReportController::Init(const QString& profileID) {
    reportModel.ProfileID = profileID;
    charLimit = ConfigManager::Get<int>(ConfigSection::UI, "ReportUserCharacterLimit", DefaultCharacterLimit);
    if (reportView->inputCharCountText) {
        reportView->inputCharCountText->SetText(I2Loc::Get("Social/COMMENT_CHARACTER_LIMIT", {charLimit}));
    }
    if (reportView->inputField) {
        reportView->inputField->SetCharacterLimit(charLimit);
    }
}

void ReportController::Start() {
    Listen(reportView->hateSpeech, EnumName(Reason::speech));
    Listen(reportView->scamTalk, EnumName(Reason::scam));
    Listen(reportView->spam, EnumName(Reason::spam));
    Listen(reportView->bullying, EnumName(Reason::bully));
    Listen(reportView->userImage, EnumName(Reason::image));
    Listen(reportView->other, EnumName(Reason::other));
    if (const Ref<InputField> note = reportView->inputField) {
        note->ValueChanged.Add(this, &ReportController::OnNoteChanged);
        // The note reaches the model only when editing ends; OnNoteChanged just updates the
        // counter while the user types.
        note->EditEnded.Add(this, [this](const QString& text) { reportModel.AdditionalInfo = text; });
    }
    if (reportView->cancelButton) {
        reportView->cancelButton->Clicked.Add(this, [this] { Destroy(Object()); });
    }
    if (reportView->reportButton) {
        reportView->reportButton->Clicked.Add(this, &ReportController::OnReportClicked);
    }
}

// Keeps the model's reasons in step with one box: ticking appends the reason and unticking removes
// it. The list therefore follows the order of ticking, not the order on the form. A view without
// this box is accepted.
void ReportController::Listen(const Ref<Toggle>& box, const QString& reason) {
    if (!box) {
        return;
    }
    box->ValueChanged.Add(this, [this, reason](bool ticked) {
        if (ticked) {
            reportModel.Reason.append(reason);
        } else {
            reportModel.Reason.removeOne(reason);
        }
    });
}

void ReportController::OnNoteChanged(const QString& note) {
    if (reportView->inputCharCountText) {
        // With a limit of 200 and a note of 30 the counter shows 170. The size counts UTF-16
        // units, so an emoji can take two or more.
        reportView->inputCharCountText->SetText(I2Loc::Get("Social/CHARACTERS_REMAINING") + " " +
                                                QString::number(charLimit - note.size()));
    }
}

void ReportController::OnReportClicked() {
    if (sending) {
        return;
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    // At least one reason is required, and a note alone is not enough. Nothing is sent even when
    // there is no popup manager to say so.
    if (reportModel.Reason.isEmpty()) {
        if (popups) {
            popups->Instantiate(I2Loc::Get("Common/Reason To Report"), std::nullopt, I2Loc::Get("Common/Ok"));
        }
        return;
    }
    // Set before the request, so that an answer arriving during the call would still clear it
    // last.
    sending = true;
    // The service answers whether or not the form is still there; the answer is dropped once it has gone.
    ReportService::Instance()->ReportRequest(reportModel.ProfileID, reportModel.AdditionalInfo,
                                             reportModel.Reason,
                                             OwnedCallback<>(this, &ReportController::OnReportSent),
                                             OwnedCallback<>(this, &ReportController::OnReportFailed));
}

void ReportController::OnReportSent() {
    sending = false;
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get("Common/Report Received"), I2Loc::Get("Common/Thank You"),
                            I2Loc::Get("Common/Ok"));
    }
    AnalyticsManager::TrackEvent("opp.report");
    Destroy(Object());
}

void ReportController::OnReportFailed() {
    // Clearing the flag while the form stays open lets the user press again, with the ticked
    // reasons and note still in the model.
    sending = false;
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

void ReportController::OnRulesClickedHandler() {
    // The address is looked up as a localised text, so it can differ by language.
    Guarded([] { WebBrowserView::Launch(I2Loc::Get("Profiles/Rules URL")); });
}

} // namespace Vexlin
