/*
 * Takes the form for reporting another collector from opening to sending or cancelling, with a
 * sandbox answering the requests. OpenForm() signs in, picks a collector to report and keeps the
 * form's controller in a shared field. The tests then tap through the form and compare the screen
 * with the requests recorded for the report endpoint.
 */
#include "tests/support/app/Journey.h"
#include "tests/support/app/TrackedEvents.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/report/ReportController.h"

namespace Vexlin::Testing {
namespace {

constexpr auto ReportEndpoint = "users://profiles/report";

class ReportFormJourney : public Journey {
protected:
    /// Signed in, with the form open on another collector.
    void OpenForm() {
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
        QString own;
        // Keeps the last profile id that is not empty among the requests so far. It relies on the
        // sign-in above having finished, since that is where the requests come from.
        for (const SandboxRequest& request : Requests()) {
            own = request.profileId.isEmpty() ? own : request.profileId;
        }
        ASSERT_TRUE(own.startsWith("democollector-"));
        // Takes everything after the first dash, so an own id of "democollector-12-3" would give
        // "foilfinder-12-3", a different collector with the same ending.
        const QString other = "foilfinder-" + own.section('-', 1);
        form = PopupManager::Instance()->ReportPopup(other);
        ASSERT_TRUE(form);
        WaitFor(Locator::Term("Report/TITLE"));
    }

    Ref<ReportController> form;
};

TEST_F(ReportFormJourney, SendsTheReasonsInTheOrderTickedOnceAndThanks) {
    OpenForm();
    EXPECT_TRUE(Sees(Term("Social/COMMENT_CHARACTER_LIMIT", {256})));
    Tap("Report");
    WaitFor(Term("Common/Reason To Report"));
    // With no reason ticked, the form asks for one and sends no request.
    Tap(Locator::Term("Common/Ok"));
    EXPECT_TRUE(Requests(ReportEndpoint).empty());

    Tap("Spam");
    Tap("Bullying");
    Tap("Image");
    // The second tap takes Bullying off again, so the request must list spam and image, in the
    // order they were ticked.
    Tap("Bullying");
    Type("Note", "Sells fakes");
    // The note has 11 characters, space included, and 256 - 11 = 245.
    EXPECT_TRUE(Sees(Term("Social/CHARACTERS_REMAINING") + " 245"));
    Screenshot("popups/report-form");
    Tap("Report");
    Tap("Report");
    WaitFor(Term("Common/Report Received"));
    const auto sent = Requests(ReportEndpoint);
    ASSERT_EQ(sent.size(), 1U) << "a second tap while sending sends nothing";
    EXPECT_TRUE(sent[0].body.contains(R"("reasons":["spam","image"])")) << sent[0].body.toStdString();
    EXPECT_TRUE(sent[0].body.contains(R"("notes":"Sells fakes")")) << sent[0].body.toStdString();
    EXPECT_EQ(sent[0].status, 200);
    EXPECT_FALSE(Sees(Locator::Term("Report/TITLE")));
    EXPECT_EQ(TrackedEvents().Count("opp.report"), 1);
    Screenshot("popups/report-received");
}

TEST_F(ReportFormJourney, AFailedReportKeepsTheFormAndCancelSendsNothing) {
    OpenForm();
    // Has to be set before the form is sent. It makes the next report request fail with status
    // 500.
    sandbox.FailNext(ReportEndpoint, 500);
    Tap("HateSpeech");
    Tap("Report");
    WaitFor(Locator::Term("Common/Error"));
    EXPECT_TRUE(form);
    // The sending state must end with the failure, and the ticked reason must survive, so that the
    // player can send again.
    EXPECT_FALSE(form->IsSending());
    EXPECT_EQ(form->Model().Reason, QStringList{"speech"});
    Tap(Locator::Term("Common/Ok"));
    Tap("Cancel");
    WaitUntilGone(Locator::Term("Report/TITLE"));
    // The one request is the failed attempt; Cancel adds none.
    EXPECT_EQ(Requests(ReportEndpoint).size(), 1U);
}

} // namespace
} // namespace Vexlin::Testing
