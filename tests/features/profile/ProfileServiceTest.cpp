/*
 * Calls ProfileService directly, without the manager above it, and checks both the JSON bodies it
 * sends and what it returns for unusable answers. Each test starts signed in. Bodies are read back
 * from the requests that the sandbox recorded.
 */
#include "features/profile/data/ProfileService.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Profile;

class ProfileServiceTest : public ServerTest {
protected:
    ProfileServiceTest() { SignInAs(); }

    // Takes the latest request, so the endpoint must have been called at least once before.
    boost::json::value LastBody(const QString& endpoint) { return sandbox.Requests(endpoint).back().Json(); }

    ProfileService& service = *ProfileService::Instance();
};

TEST_F(ProfileServiceTest, SendsTheBodiesThatTheServerExpects) {
    const QString other = "foilfinder-zezezuve";
    ASSERT_TRUE(Await(service.FetchProfileWithStatus(other, true)));
    const auto withStatus = LastBody(ProfileService::FETCH_PROFILE_WITH_STATUS);
    EXPECT_EQ(withStatus.at("relationships"), boost::json::parse(R"(["following","followers","ignored"])"));
    EXPECT_EQ(withStatus.at("with_online_status"), true);
    // The id travels inside the filter; the check below makes sure it is not repeated at the top
    // of the body.
    EXPECT_EQ(withStatus.at("filter_fields").at("id").as_string(), other.toStdString());
    EXPECT_FALSE(withStatus.as_object().contains("id"));

    PagedRequest page;
    page.Page = 2;
    page.PageCount = 10;
    page.AddSort("coins", false);
    ASSERT_TRUE(Await(service.FetchProfilesWithStatus(page, false, true)));
    const auto many = LastBody(ProfileService::FETCH_PROFILES_WITH_STATUS);
    // Without relationships the field is sent as null, not as an empty list.
    EXPECT_TRUE(many.at("relationships").is_null());
    EXPECT_EQ(many.at("page"), 2);
    EXPECT_EQ(many.at("page_count"), 10);
    EXPECT_EQ(many.at("sorts").as_array().size(), 1u);

    ProfileService::ProfileSearchRequest search;
    search.Keyword = "FoilFind";
    const auto found = Await(service.SearchProfiles(search));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->TotalCount, 1);
    // The search set no page size, so 75 is the default.
    EXPECT_EQ(LastBody(ProfileService::PROFILE_SEARCH_ENDPOINT).at("page_count"), 75);

    // No choice made is sent as an explicit null, which keeps it apart from a refusal.
    EXPECT_TRUE(Await(service.PostEmailOptInChoiceAsync(std::nullopt)));
    EXPECT_TRUE(LastBody(ProfileService::POST_EMAIL_OPT_IN_ENDPOINT).at("email_opt_in").is_null());
}

TEST_F(ProfileServiceTest, GivesNothingForAnswersWithoutAProfile) {
    ExpectProblem("Server returned null data on Profile find_one");
    // A successful status without data still has to give an empty result, not an empty profile.
    sandbox.AnswerNext(ProfileService::FETCH_PROFILE_ENDPOINT, boost::json::parse(R"({"status":200})"));
    EXPECT_FALSE(Await(service.FetchProfile("foilfinder-zezezuve")));
    ExpectProblem("Server returned null on Profile find_one");
    ExpectProblem("Failed to parse Type [Response]");
    // A body that cannot be parsed logs two problems, one from the parser and one from the
    // service, and also ends in an empty result.
    sandbox.GarbleNext(ProfileService::FETCH_PROFILE_ENDPOINT);
    EXPECT_FALSE(Await(service.FetchProfile("foilfinder-zezezuve")));
}

} // namespace
} // namespace Vexlin::Testing
