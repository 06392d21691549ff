/*
 * Checks how failures are sorted into kinds and how they then appear as popups. The popup tests
 * open the scene and follow failures as they join, replace or outrank one another, using the
 * shared record of callbacks to see that none is lost. The table tests call the static classifiers
 * directly, one for errors the server reported and one for transfers that failed without such an
 * error, and need no scene.
 */
#include "engine/time/Clock.h"
#include "tests/support/app/TransferOutcome.h"
#include "tests/ui/popups/PopupsTest.h"

namespace Vexlin::Testing {
namespace {

using ServerErrorTest = PopupsTest;
using Kind = PopupManager::ServerErrorType;

// Fills in the fields the classifier is tested on. The reason is a fixed word, which turns up
// again at the end of the maintenance text checked further down.
Error ServerError(int norkaCode, const QString& customMessage) {
    Error error;
    error.NorkaCode = norkaCode;
    error.CustomMessage = customMessage;
    error.Reason = "reason";
    return error;
}

// Puts the number unquoted into a JSON body. The caller chooses the unit, so the same helper makes
// stamps in milliseconds and in seconds.
QString Stamp(qint64 value) {
    return QString(R"({"error": "forbidden", "timestamp": %1})").arg(value);
}

TEST_F(ServerErrorTest, FailuresJoinOnePopupUntilAWorseOneReplacesIt) {
    Open();
    ExpectProblem("Unknown error");
    ExpectProblem("Under maintenance // ");
    manager->DisplayServerErrorPopup(Kind::GENERAL_ERROR, Note("first"));
    manager->DisplayServerErrorPopup(Kind::GENERAL_ERROR, Note("second"));
    WaitFor(Locator::Term("Common/Error"));
    // The second failure must join the popup already open, so its title is counted once.
    EXPECT_EQ(CountSeen(Locator::Term("Common/Error")), 1);

    const Error maintenance = ServerError(10007, "Back soon");
    // Maintenance outranks the general error and takes over the popup, while the callbacks
    // collected so far are kept.
    manager->DisplayServerErrorPopup(&maintenance, "Fetching the store", Note("third"));
    WaitFor(Locator::Term("Common/MAINTENANCE_TITLE"));
    EXPECT_FALSE(Sees(Locator::Term("Common/Error")));
    // The cast selects the overload that takes an error pointer. This lesser failure must leave
    // the maintenance popup up and still hand over its callback.
    manager->DisplayServerErrorPopup(static_cast<const Error*>(nullptr), {}, Note("fourth"));
    StepFrames();
    EXPECT_TRUE(Sees(Locator::Term("Common/MAINTENANCE_TITLE")));
    Screenshot("popups/maintenance");

    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone(Locator::Term("Common/MAINTENANCE_TITLE"));
    // All four callbacks have run once the popup is gone, in the order they were given. The check
    // does not pin down the moment at which each one ran.
    EXPECT_EQ(Heard(), "first second third fourth");
}

TEST_F(ServerErrorTest, TryAgainReplacesAnyPopupAndSwitchedOffOnlyRecords) {
    Open();
    manager->DisplayServerErrorPopup(Kind::CLOCK_ERROR, Note("clock"));
    WaitFor(Locator::Term("Common/CLOCK_ERROR"));
    // The last argument asks for a Try Again button. That popup takes the place of the clock
    // error, whose callback must still run, and run first.
    manager->DisplayServerErrorPopup(Kind::GENERAL_ERROR, Note("again"), true);
    WaitFor(Locator::Term("Error/Try Again"));
    EXPECT_TRUE(Sees(Locator::Term("Common/Error")));
    Tap(Locator::Term("Error/Try Again"));
    WaitUntilGone(Locator::Term("Error/Try Again"));
    EXPECT_EQ(Heard(), "clock again");

    // While switched off, a failure shows no popup and its callback is not saved up: the last
    // check hears "retried" without any "dropped" before it.
    manager->SetIsServerErrorPopupEnabled(false);
    manager->DisplayServerErrorPopup(Kind::CLOCK_ERROR, Note("dropped"));
    manager->DisplayServerErrorPopup(Kind::GENERAL_ERROR, Note("dropped"));
    StepFrames();
    EXPECT_FALSE(manager->PopupsAreNowShown());
    manager->SetIsServerErrorPopupEnabled(true);
    manager->DisplayTryAgainServerErrorPopup(Note("retried"));
    WaitFor(Locator::Term("Common/CLOCK_ERROR"));
    Tap(Locator::Term("Error/Try Again"));
    WaitUntilGone(Locator::Term("Common/CLOCK_ERROR"));
    EXPECT_EQ(Heard(), "retried");
}

TEST_F(ServerErrorTest, TheServersErrorDecidesTheKind) {
    // Each row holds a code, a message and the expected kind. Code 10007 means maintenance
    // whatever the message says. The clock error needs the long sentence: the row that stops
    // before "and could have been tampered with" is a general error.
    const QList<std::tuple<int, QString, std::optional<Kind>>> cases{
        {10007, "anything", Kind::UNDER_MAINTENANCE},
        {0, "This request was received too long after its create and could have been tampered with",
         Kind::CLOCK_ERROR},
        {0, "This request was received too long after its create", Kind::GENERAL_ERROR},
        {12012, "Inappropriate", Kind::GENERAL_ERROR},
    };
    for (const auto& [code, message, kind] : cases) {
        const Error error = ServerError(code, message);
        EXPECT_EQ(PopupManager::GetNorkaErrorMessage(&error)->first, kind) << message.toStdString();
    }
    // Without an error there is no result at all, so callers must check before reading the kind or
    // the text.
    EXPECT_FALSE(PopupManager::GetNorkaErrorMessage(nullptr));
    const Error maintenance = ServerError(10007, "Back soon");
    // The text joins a fixed label, the server's message and the reason: "Under maintenance // " +
    // "Back soon" + " - " + "reason".
    EXPECT_EQ(PopupManager::GetNorkaErrorMessage(&maintenance)->second,
              "Under maintenance // Back soon - reason");
}

TEST_F(ServerErrorTest, TheTransferDecidesTheKindWithoutAServerError) {
    // Read once, so that the stamps in the table are offsets from the same moment.
    const qint64 nowMs = Clock::UtcNow().ToUnixMilliseconds();
    // Status 0 with an empty body means no internet, but with a body it is a general error. Status
    // 401 means maintenance, except from the Drovel server. For 403 the stamp decides: 180000 ms
    // ahead is a clock error and 60000 ms ahead is tolerated, so the limit lies between one and
    // three minutes. Dividing by 1000 and adding 180 gives the same three minutes in seconds,
    // which must be recognised too. Two JSON objects in a row are not valid JSON, so their stamps
    // do not count.
    const QList<std::tuple<ResponseInfoBase, Kind, QString>> cases{
        {ResponseInfoBase(), Kind::GENERAL_ERROR, "Unknown error"},
        {Transferred(0, "Host unreachable", ""), Kind::NO_INTERNET, "Can't connect - Host unreachable"},
        {Transferred(0, "Connection reset", "<html>"), Kind::GENERAL_ERROR, "0 - Connection reset // <html>"},
        {Transferred(401, "Unauthorized", "no"), Kind::UNDER_MAINTENANCE,
         "401 - Under maintenance // Unauthorized"},
        {Transferred(401, "Unauthorized", "no", Server::Drovel), Kind::GENERAL_ERROR,
         "401 - Unauthorized // no"},
        {Transferred(403, "Forbidden", "Check your time."), Kind::CLOCK_ERROR,
         "403 - Clock error // Forbidden"},
        {Transferred(403, "Forbidden", Stamp(nowMs + 180000)), Kind::CLOCK_ERROR,
         "403 - Clock error // Forbidden"},
        {Transferred(403, "Forbidden", Stamp(nowMs + 60000)), Kind::GENERAL_ERROR, ""},
        {Transferred(403, "Forbidden", Stamp(nowMs / 1000 + 180)), Kind::CLOCK_ERROR, ""},
        {Transferred(403, "Forbidden", Stamp(nowMs + 180000) + Stamp(nowMs + 180000)), Kind::GENERAL_ERROR,
         ""},
        {Transferred(500, "Server error", "oops"), Kind::GENERAL_ERROR, "500 - Server error // oops"},
    };
    for (const auto& [info, kind, text] : cases) {
        const auto [shownKind, shownText] = PopupManager::GetGeneralErrorMessage(info);
        EXPECT_EQ(shownKind, kind) << shownText.toStdString();
        // An empty text in the table means that only the kind is checked for that row.
        if (!text.isEmpty()) {
            EXPECT_EQ(shownText, text);
        }
    }
    ResponseInfoBase unparsed = Transferred(200, "", "{}");
    // A transfer can succeed with status 200 and still lack a usable answer; the flag alone has to
    // bring up the parsing message.
    unparsed.LacksAnswer = true;
    EXPECT_EQ(PopupManager::GetGeneralErrorMessage(unparsed).second, "Failed to parse the response");
}

TEST_F(ServerErrorTest, APurchaseFailureShowsItsCodeAndItsDetailsOnRequest) {
    Open();
    PopupData data;
    data.title = "Purchase failed";
    data.message = "The pack was not bought.";
    manager->InstantiateErrorPopup(data, "E42", "Card declined");
    WaitFor(Locator::Containing("Error code E42"));
    // The code is part of the first text, while the details appear only after this tap.
    Tap(Locator::Term("Common/Info"));
    WaitFor(Locator::Containing("Card declined"));
}

} // namespace
} // namespace Vexlin::Testing
