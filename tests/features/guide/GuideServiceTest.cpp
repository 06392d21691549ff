/*
 * Exercises GuideService against the sandbox server: which guides a player is offered, how reports
 * and skips change that offer, and what failed answers turn into. Offers depend on the player, so
 * a test signs in first, sends its request and then fetches the definitions again to see the
 * effect. Failure cases queue an answer for the next request to an endpoint, so the queueing has
 * to come before the call it is meant for.
 */
#include "features/guide/data/GuideService.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Guide;

// Signs nobody in by itself, so a test picks its player first. The edition is a constructor
// parameter so that a derived fixture can run the same helpers under another one.
class GuideServiceTest : public ServerTest {
protected:
    GuideServiceTest(const QString& edition = "Zezezuve") : ServerTest({}, edition) {}

    static GuideService& Service() { return *GuideService::Instance(); }

    /// The offered types, in the server's order, with "!" after an inactive one.
    QStringList OfferedTypes() {
        const GuideAnswer<GuideModel> answer = Await(Service().GetGuideDefinitions());
        EXPECT_TRUE(answer.Result) << answer.Error.toStdString();
        QStringList types;
        // The expectation above does not stop the helper, so a failed fetch falls back to an empty
        // list instead of reading a null result.
        for (const GuideDefinitionModelPtr& guide :
             answer.Result ? answer.Result->GuideDefinitions : QList<GuideDefinitionModelPtr>()) {
            types << guide->GuideType() + (guide->Active() ? "" : "!");
        }
        return types;
    }

    // Inactive guides are passed over, so asking for FTUE yields the second of the newcomer's two
    // FTUE records. The result is null when no active guide of the type is offered.
    GuideDefinitionModelPtr Offered(const QString& type) {
        const GuideAnswer<GuideModel> answer = Await(Service().GetGuideDefinitions());
        for (const GuideDefinitionModelPtr& guide : answer.Result->GuideDefinitions) {
            if (guide->GuideType() == type && guide->Active()) {
                return guide;
            }
        }
        return nullptr;
    }
};

TEST_F(GuideServiceTest, ANewcomerIsOfferedEveryGuideAndTheDemoCollectorAllButTheFirstTime) {
    SignInAsGuest();
    // FTUE appears twice, first as an inactive record and then as the active one, so the list is
    // compared with its order and marks.
    EXPECT_EQ(OfferedTypes(), QStringList({"FTUE!", "FTUE", "InspectMode", "Notification", "Trade",
                                           "CollectionImprovements"}));
    const GuideDefinitionModelPtr first = Offered("FTUE");
    EXPECT_EQ(first->App(), "Zezezuve");
    EXPECT_EQ(first->Version(), 1);
    EXPECT_FALSE(first->CreatedAt().IsMinValue());

    // Signing in again switches the player within the same test; both FTUE records are gone for
    // this one, the inactive one included.
    SignInAs("DemoCollector");
    EXPECT_EQ(OfferedTypes(),
              QStringList({"InspectMode", "Notification", "Trade", "CollectionImprovements"}));
}

class GuideServiceElsewhereTest : public GuideServiceTest {
protected:
    GuideServiceElsewhereTest() : GuideServiceTest("Halcyra") {}
};

TEST_F(GuideServiceElsewhereTest, OtherEditionsNameThemselvesInLowerCaseAndLackTheImprovements) {
    SignInAsGuest();
    EXPECT_EQ(OfferedTypes(), QStringList({"FTUE!", "FTUE", "InspectMode", "Notification", "Trade"}));
    // The service passes the app name on as the server spells it: Zezezuve with a capital, halcyra
    // without.
    EXPECT_EQ(Offered("Trade")->App(), "halcyra");
}

TEST_F(GuideServiceTest, ReportsCountAndTheLastOneFinishesTheGuide) {
    SignInAsGuest();
    const GuideDefinitionModelPtr first = Offered("FTUE");
    GuideStepCompletedRequest report;
    // A report names the definition by its id, whereas a skip names only the guide's type.
    report.GuideDefinitionId = first->Id();
    report.StepCompleted = 1;
    report.StepName = "ftue_guide.welcome";
    const GuideAnswer<StepCompletedResult> answer = Await(Service().CompleteGuideStep(report));
    ASSERT_TRUE(answer.Result);
    EXPECT_EQ(answer.Result->LastStepCompleted, 1);
    EXPECT_TRUE(answer.Error.isEmpty());
    // Completed was left at its default, which goes out as false, so the guide stays on offer
    // after this first report.
    EXPECT_TRUE(OfferedTypes().contains("FTUE"));

    const auto body =
        boost::json::parse(sandbox.Requests(GuideService::GUIDE_STEP_COMPLETED).back().body.toStdString());
    EXPECT_EQ(body.at("guide_definition_id"), boost::json::value(first->Id().toStdString()));
    EXPECT_EQ(body.at("step_completed"), 1);
    EXPECT_EQ(body.at("completed"), false);
    EXPECT_TRUE(body.as_object().contains("filter_fields")) << "the common request fields go along";

    // The same request is sent again with a higher count, an empty name and Completed set. That
    // flag is what takes the guide off the list.
    report.StepCompleted = 2;
    report.StepName = "";
    report.Completed = true;
    ASSERT_TRUE(Await(Service().CompleteGuideStep(report)).Result);
    EXPECT_FALSE(OfferedTypes().contains("FTUE"));
}

TEST_F(GuideServiceTest, ASkipTakesTheGuideOffTheList) {
    SignInAsGuest();
    SkipGuideRequest skip;
    skip.GuideType = "Notification";
    const GuideAnswer<SkipResult> answer = Await(Service().SkipGuide(skip));
    ASSERT_TRUE(answer.Result);
    EXPECT_TRUE(answer.Result->Skipped);
    EXPECT_FALSE(OfferedTypes().contains("Notification"));

    GuideStartRequest start;
    // A start goes by title, here the edition followed by the type, and the answer holds just the
    // one definition. The earlier skip of Notification does not affect it.
    start.Title = "ZezezuveTrade";
    const GuideAnswer<GuideData> started = Await(Service().StartGuide(start));
    ASSERT_TRUE(started.Result);
    EXPECT_EQ(started.Result->GuideDefinitions->size(), 1);
}

TEST_F(GuideServiceTest, FailuresGiveNoResultAndSayAsMuchAsTheServerDid) {
    SignInAsGuest();
    AllowErrorLines();
    // Definitions: the server's own words when it has any, else "Unknown error".
    sandbox.AnswerNext(
        GuideService::GUIDE_DEFINITIONS,
        boost::json::parse(R"({"status":500,"error":{"custom_message":"Guides are resting"}})"), 500);
    EXPECT_EQ(Await(Service().GetGuideDefinitions()).Error, "Guides are resting");
    // An empty message counts as no message, so the fallback text is used instead of an empty
    // error.
    sandbox.AnswerNext(GuideService::GUIDE_DEFINITIONS,
                       boost::json::parse(R"({"status":500,"error":{"custom_message":""}})"), 500);
    EXPECT_EQ(Await(Service().GetGuideDefinitions()).Error, "Unknown error");
    // Here no answer arrives at all, yet the caller sees the same text as for an answer without
    // words.
    sandbox.DropNext(GuideService::GUIDE_DEFINITIONS);
    const GuideAnswer<GuideModel> dropped = Await(Service().GetGuideDefinitions());
    EXPECT_FALSE(dropped.Result);
    EXPECT_EQ(dropped.Error, "Unknown error");

    // An answer without a list, or with an empty one, offers nothing; an unknown type keeps its text.
    for (const char* body :
         {R"({"status":200,"data":{}})", R"({"status":200,"data":{"guide_definitions":[]}})"}) {
        sandbox.AnswerNext(GuideService::GUIDE_DEFINITIONS, boost::json::parse(body));
        const GuideAnswer<GuideModel> empty = Await(Service().GetGuideDefinitions());
        // An empty offer is still a success: the result is there and its list is empty, so callers
        // can tell it from a failure, which has no result.
        ASSERT_TRUE(empty.Result);
        EXPECT_TRUE(empty.Result->GuideDefinitions.isEmpty());
    }

    // A refused report gives the reason, and the data that came with it.
    sandbox.AnswerNext(GuideService::GUIDE_STEP_COMPLETED,
                       boost::json::parse(R"({"status":400,"data":{"last_step_completed":3},
                                              "error":{"reason":"out of order"}})"),
                       400);
    // An empty request is enough, because the queued answer does not depend on what is sent.
    const GuideAnswer<StepCompletedResult> refused = Await(Service().CompleteGuideStep({}));
    EXPECT_EQ(refused.Error, "out of order");
    // Error and result are both set here, so a result alone does not prove that a report was
    // accepted; the error has to be checked too.
    ASSERT_TRUE(refused.Result);
    EXPECT_EQ(refused.Result->LastStepCompleted, 3);

    // A refused skip cannot be told from a lost one.
    SkipGuideRequest skip;
    skip.GuideType = "Trade";
    sandbox.FailNext(GuideService::GUIDE_SKIP, 400, 10005);
    const GuideAnswer<SkipResult> refusedSkip = Await(Service().SkipGuide(skip));
    sandbox.DropNext(GuideService::GUIDE_SKIP);
    const GuideAnswer<SkipResult> lostSkip = Await(Service().SkipGuide(skip));
    EXPECT_FALSE(refusedSkip.Result);
    EXPECT_FALSE(lostSkip.Result);
    // Both errors are empty, so for a skip the missing result is the only sign of failure, the
    // opposite of what a refused report needs.
    EXPECT_TRUE(refusedSkip.Error.isEmpty() && lostSkip.Error.isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
