/*
 * Runs the favourite colour lookup against the sandbox server, where one lookup takes a form sent
 * to the profile address and then a signed request for the team. The fixture turns the callback
 * into a return value, so a test can count requests or plant bad answers between lookups. The last
 * test needs no server and only parses card metadata.
 */
#include "core/legacy/FanService.h"

#include "core/legacy/LegacySetCardMetadataData.h"
#include "engine/records/Json.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

constexpr auto Show = "legacy://profile/show";
constexpr auto Team = "gateway://cards/team";

class FanServiceTest : public ServerTest {
protected:
    Color FavoriteColor() {
        std::optional<Color> color;
        FanService::Instance()->GetFavoriteTeamColor([&](Color answer) { color = answer; }, "DemoCollector");
        // Frames are stepped until the callback has run; if it never does, this expectation fails
        // and value() throws.
        EXPECT_TRUE(StepUntil([&] { return color.has_value(); }));
        return color.value();
    }
};

TEST_F(FanServiceTest, AFavouriteColourIsFetchedOnce) {
    const Color color = FavoriteColor();
    EXPECT_EQ(color.a, 1);
    EXPECT_EQ(FavoriteColor(), color);

    // Two lookups made one request to each address, so the second was answered from memory.
    ASSERT_EQ(sandbox.Requests().size(), 2u);
    const SandboxRequest form = sandbox.Requests(Show).at(0);
    EXPECT_EQ(form.body, "awards=False&cards=False&starters=False&card_mod=0&fan_name=DemoCollector");
    EXPECT_EQ(form.headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(form.headers["x-kvz-sender"], "NOFAN");
    EXPECT_TRUE(sandbox.Requests(Team).at(0).headers.contains("x-kvz-sig"));
}

TEST_F(FanServiceTest, AFailureGivesNoColourAndIsNotRemembered) {
    ExpectProblem("Failed to retrieve");
    sandbox.AnswerNext(Show, {{"error", "busy"}}, 500);
    EXPECT_EQ(FavoriteColor(), Color::Clear());
    // This answer lacks hex_color, which counts as a failure just as the 500 above does. Had
    // either been remembered, the last lookup could not give red.
    sandbox.AnswerNext(Team, {{"id", "t"}});
    EXPECT_EQ(FavoriteColor(), Color::Clear());
    sandbox.AnswerNext(Team, {{"hex_color", "#FF0000"}});
    EXPECT_EQ(FavoriteColor(), Color(1, 0, 0));
}

TEST(LegacyMetadata, ReadsSortsAndFilters) {
    const auto metadata = FromJson<LegacySetCardMetadataData>(QByteArray(R"({"designations": [{}],
        "sorts": [{"sorts": [{"year": false}]}], "filters": [{"filter_options": [{"option": 3}]}]})"));
    EXPECT_FALSE(metadata.Sorts.at(0).sortDictionaries.at(0).At("year"));
    EXPECT_EQ(metadata.Filters.at(0).FilterOptions.at(0).Option, 3);
    // The designation is an empty object, and its absent name must come out as an empty string,
    // not a null one.
    EXPECT_FALSE(metadata.Designations.at(0).Name.isNull());
}

} // namespace
} // namespace Vexlin::Testing
