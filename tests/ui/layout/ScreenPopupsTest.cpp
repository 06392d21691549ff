#include "core/session/AuthorizationManager.h"
#include "engine/geometry/Canvas.h"
#include "tests/ui/layout/ScreenProbe.h"
#include "tests/ui/popups/PopupsTest.h"

namespace Vexlin::Testing {
namespace {

/// A feature's own result codes, whose numbers mean nothing to the screen.
enum class FeatureCode { SUCCESS = 4, NO_INTERNET = 7, UNKNOWN_ERROR = 8 };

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
    EXPECT_EQ(ScreenControllerBase::TryCastResponseCode(Kind::UNKNOWN, FeatureCode::NO_INTERNET),
              Kind::NO_INTERNET);
    EXPECT_EQ(ScreenControllerBase::TryCastResponseCode(Kind::UNKNOWN, FeatureCode::UNKNOWN_ERROR),
              Kind::UNKNOWN);
    EXPECT_EQ(ScreenControllerBase::TryCastResponseCode(Kind::UNKNOWN, 3), Kind::CLOCK_ERROR);

    // Hidden, a screen shows nothing.
    probe->ShowError(FeatureCode::NO_INTERNET, {}, {});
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
    session->HasJwtExpired = true;
    probe->ShowConfirmation({}, {}, "Leave the lineup?", {}, {}, "Common/Ok", "Common/Cancel");
    StepFrames(3);
    EXPECT_FALSE(Sees("Leave the lineup?"));
    EXPECT_TRUE(manager->PopupsAreNowShown());
    session->HasJwtExpired = false;
}

} // namespace
} // namespace Vexlin::Testing
