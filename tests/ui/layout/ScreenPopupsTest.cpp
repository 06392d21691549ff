/*
 * Drives the popups of a screen through a ScreenProbe placed in a canvas, and reads the outcome
 * from what is seen, from the popup manager and from expected log lines. After SetUp the screen is
 * still hidden, so a test calls ShowScreen before it expects a popup. Error codes, confirmations
 * and fetch results then go through the probe's methods, and popups are waited for before anything
 * is checked on them.
 */
#include "core/session/AuthorizationManager.h"
#include "engine/geometry/Canvas.h"
#include "tests/ui/layout/ScreenProbe.h"
#include "tests/ui/popups/PopupsTest.h"

namespace Vexlin::Testing {
namespace {

/// A feature's own result codes, whose numbers mean nothing to the screen.
enum class FeatureCode { SUCCESS = 4, NO_INTERNET = 7, UNKNOWN_ERROR = 8 };
/// A fetch's result codes, as a feature's client answers them.
enum class FetchCode { UNKNOWN_ERROR = -1, SUCCESS, CANCELLED, FORBIDDEN, COMING_SOON };

struct ScreenPopups : PopupsTest {
    void SetUp() override {
        Open();
        probe = Show("Canvas { id: sheet; ScreenProbe { canvas: sheet } }")
                    ->GetComponentInChildren<ScreenProbe>();
        StepFrames();
    }

    void ShowScreen() {
        probe->Object()->GetComponent<Canvas>()->SetCanvasEnabled(true);
        StepFrames();
    }

    Ref<ScreenProbe> probe;
};

TEST_F(ScreenPopups, ACodeNamedLikeAKindShowsThatKindWhateverItsNumber) {
    using Kind = ScreenControllerBase::GeneralResponseErrorCode;
    // The match goes by enumerator name: the feature's NO_INTERNET is number 7, yet it comes back
    // as the screen's NO_INTERNET.
    EXPECT_EQ(ScreenControllerBase::TryCastResponseCode(Kind::UNKNOWN, FeatureCode::NO_INTERNET),
              Kind::NO_INTERNET);
    EXPECT_EQ(ScreenControllerBase::TryCastResponseCode(Kind::UNKNOWN, FeatureCode::UNKNOWN_ERROR),
              Kind::UNKNOWN);
    // A plain integer carries no enumerator name, so here the number itself picks the kind.
    EXPECT_EQ(ScreenControllerBase::TryCastResponseCode(Kind::UNKNOWN, 3), Kind::CLOCK_ERROR);

    // Hidden, a screen shows nothing.
    probe->ShowError(FeatureCode::NO_INTERNET, {}, {});
    // Frames must pass before the absence is checked, or a popup that was still on its way would
    // go unnoticed.
    StepFrames(2);
    EXPECT_FALSE(Sees(Locator::Term("Common/No Connection")));

    ShowScreen();
    probe->ShowError(FeatureCode::NO_INTERNET, {}, "ignored");
    WaitFor(Locator::Term("Common/No Connection"));
    EXPECT_TRUE(Sees(Locator::Term("Common/Ok")));
    Screenshot("layout/no-connection");

    // The next replaces it.
    probe->ShowPopup(7, {}, {}, "Seven went wrong", {}, {}, {}, {});
    WaitFor("Seven went wrong");
    EXPECT_FALSE(Sees(Locator::Term("Common/No Connection")));
    EXPECT_TRUE(Sees(Locator::Term("Error/Try Again")));
}

TEST_F(ScreenPopups, AConfirmationOffersBothButtonsUnlessTheSessionRanOut) {
    ShowScreen();
    // The callbacks hold this list by reference under an endless lifetime, so the popup has to be
    // answered and gone before the test returns.
    QStringList answers;
    ExpectProblem("details for the log");
    probe->ShowConfirmation({}, "details for the log", "Leave the lineup?",
                            {Lifetime::Forever(), [&answers] { answers << "yes"; }},
                            {Lifetime::Forever(), [&answers] { answers << "no"; }}, "Common/Ok",
                            "Common/Cancel");
    WaitFor("Leave the lineup?");
    EXPECT_TRUE(Sees(Locator::Term("Common/Error")));
    Tap(Locator::Term("Common/Cancel"));
    WaitUntilGone("Leave the lineup?");
    EXPECT_EQ(answers, QStringList{"no"});

    const SingletonRef<AuthorizationManager> session =
        AuthorizationManager::Instance() ? AuthorizationManager::Instance() : AuthorizationManager::Create();
    // With the session expired the question is held back, while the manager still reports a popup
    // on show.
    session->HasJwtExpired = true;
    probe->ShowConfirmation({}, {}, "Leave the lineup?", {}, {}, "Common/Ok", "Common/Cancel");
    StepFrames(3);
    EXPECT_FALSE(Sees("Leave the lineup?"));
    EXPECT_TRUE(manager->PopupsAreNowShown());
    // The singleton may have existed before this test, so the flag is put back. The checks above
    // are EXPECTs, which carry on after a failure, so this line is still reached.
    session->HasJwtExpired = false;
}

TEST_F(ScreenPopups, AFailedFetchLogsTheServersWordsAndShowsTheStandardOnes) {
    ShowScreen();
    EXPECT_TRUE(probe->CheckResult(FetchCode::SUCCESS, "Probe", "update probes", {}));
    // A cancelled fetch counts as not succeeded, but like a success it raises no popup. The one
    // check below covers both calls.
    EXPECT_FALSE(probe->CheckResult(FetchCode::CANCELLED, "Probe", "update probes", "stopped"));
    StepFrames(2);
    EXPECT_FALSE(manager->PopupsAreNowShown());

    EXPECT_FALSE(probe->CheckResult(FetchCode::COMING_SOON, "Probe", "update probes", {}));
    WaitFor(Locator::Term("Common/Coming Soon"));
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone(Locator::Term("Common/Coming Soon"));

    // Both rows get the same server text. FORBIDDEN also puts its name in brackets and a dash
    // before that text in the log.
    const struct {
        FetchCode code;
        QString logged;
    } failures[] = {
        {FetchCode::UNKNOWN_ERROR,
         "Probe failed to update probes because of an error: <#818181>row 7 is locked"},
        {FetchCode::FORBIDDEN,
         "Probe failed to update probes because of an error: [FORBIDDEN]<#818181> - row 7 is locked"},
    };
    for (const auto& failure : failures) {
        ExpectProblem(failure.logged);
        EXPECT_FALSE(probe->CheckResult(failure.code, "Probe", "update probes", "row 7 is locked"));
        WaitFor(Locator::Term("Common/MSG_APP_ENCOUNTERED_ERROR"));
        EXPECT_FALSE(Sees("row 7 is locked"));
        // The popup must be gone before the next round, or that round's WaitFor would be met by
        // the old one.
        Tap(Locator::Term("Common/Ok"));
        WaitUntilGone(Locator::Term("Common/MSG_APP_ENCOUNTERED_ERROR"));
    }
}

} // namespace
} // namespace Vexlin::Testing
