/*
 * Checks how a finished transfer becomes a result code and an error text. Each table row describes
 * a transfer by status, client error, body and server; CheckResponse judges it, and the code, the
 * text and the conversion to bool must all agree with the row.
 */
#include "core/network/ResponseCheck.h"
#include "tests/support/app/TransferOutcome.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using enum GeneralResponseCode;
using ResponseCheckTest = EngineTest;

TEST_F(ResponseCheckTest, OnlyATransferThatBroughtNothingBackIsNoInternet) {
    struct Case {
        int status;
        const char* clientError;
        const char* body;
        Server server;
        GeneralResponseCode code;
        const char* error;
    };
    // The first two rows share status 0 and differ in the body: with "<html>" something came back,
    // so the code is UNKNOWN_ERROR. Status 401 means maintenance from Legacy alone, and there the
    // text carries the client error in place of the body.
    const Case cases[] = {
        {0, "Host unreachable", "", Server::Drovel, NO_INTERNET, "can't connect - Host unreachable"},
        {0, "Connection reset", "<html>", Server::Drovel, UNKNOWN_ERROR, "0 - Connection reset // <html>"},
        {500, "Server error", "<html>", Server::Drovel, UNKNOWN_ERROR, "500 - Server error // <html>"},
        {500, "Server error", "", Server::Drovel, UNKNOWN_ERROR, "500 - Server error // "},
        {401, "Unauthorized", "no", Server::Legacy, UNDER_MAINTENANCE,
         "401 - Under maintenance // Unauthorized"},
        {401, "Unauthorized", "no", Server::Drovel, UNKNOWN_ERROR, "401 - Unauthorized // no"},
        {200, "", "{}", Server::Drovel, SUCCESS, ""},
    };
    AllowProblem("");
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.error);
        const ResponseCheck check = NetworkUtility::CheckResponse(
            Transferred(expected.status, expected.clientError, expected.body, expected.server));
        EXPECT_EQ(check.Code, expected.code);
        EXPECT_EQ(check.Error, expected.error);
        EXPECT_EQ(bool(check), expected.code == SUCCESS);
    }
}

} // namespace
} // namespace Vexlin::Testing
