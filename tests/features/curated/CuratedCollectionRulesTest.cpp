/*
 * Checks the rules behind the curated collection screens: which names are accepted, how a name is
 * placed in a message, and how the chosen sort and filters become the request's fields. The
 * functions under test are static and are called without building a screen. A signed-in user is
 * still needed, because the owner filters are made from that user's profile.
 */
#include "engine/typography/RichText.h"
#include "features/curated/presentation/collection/CuratedCollectionController.h"
#include "features/curated/presentation/list/CuratedCollectionsController.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Curated;
using Mode = CuratedCollectionsMode;

// Signs a user in and starts the profile manager before each test.
class CuratedCollectionRules : public ServerTest {
protected:
    void SetUp() override {
        // The base set-up comes first, then the sign-in, and the profile start-up last, since it
        // loads the profile of whoever is signed in.
        ServerTest::SetUp();
        me = SignInAs("DemoCollector");
        profiles = Profile::ProfileManager::Create();
        Await(profiles->StartupAsync());
    }

    QString me;
    SingletonRef<Profile::ProfileManager> profiles;
};

TEST_F(CuratedCollectionRules, NamesAreCheckedWithAndWithoutTheirTags) {
    const QString invalid = I2Loc::Get("CuratedCollections/COLLECTION_NAME_INVALID");
    // No warning means that the name is accepted. A name is judged by what is left without its
    // tags: "<i> </i>" leaves one space and is refused like a blank name.
    const struct {
        QString name;
        std::optional<QString> warning;
    } cases[] = {
        {"", invalid},
        {"   ", invalid},
        {"<b></b>", invalid},
        {"<i> </i>", invalid},
        {"<<b>", invalid},
        {" Rookies ", std::nullopt},
        {"Keepers, <1>", std::nullopt},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(CuratedCollectionController::CheckCollectionName(entry.name), entry.warning)
            << entry.name.toStdString();
    }
    // A size tag that is never closed gets a warning of its own, which quotes the tag.
    const std::optional<QString> tag = CuratedCollectionController::CheckCollectionName("a<size=9");
    ASSERT_TRUE(tag);
    EXPECT_TRUE(tag->contains("'<size='")) << tag->toStdString();

    // Only spaces are trimmed, and only at the ends. The last space goes, but the tab before it
    // stays and stops the trimming there.
    EXPECT_EQ(CuratedCollectionController::TrimSpaces("  My First \t "), "My First \t");
    EXPECT_EQ(CuratedCollectionController::TrimSpaces("\tTabbed"), "\tTabbed");
}

TEST_F(CuratedCollectionRules, ANameInAMessageShowsAsWrittenAndLinksNowhere) {
    const QString name = "<color=red><link=x>Click</link>";
    // The name's own tags must come out as plain text: after parsing, the message reads exactly as
    // typed and holds no link.
    const QString trimmed = CuratedCollectionController::TrimCollectionName(name);
    const RichText shown = RichText::Parse("Could not like " + trimmed + ".");
    EXPECT_EQ(shown.text, "Could not like " + name + ".");
    EXPECT_TRUE(shown.links.isEmpty());
    // An unclosed tag is kept as text too, so it cannot style the words that follow the name.
    EXPECT_EQ(RichText::Parse(CuratedCollectionController::TrimCollectionName("<b>Bold")).text, "<b>Bold");
}

TEST_F(CuratedCollectionRules, EachChoiceBecomesTheRequestsSortAndFilter) {
    // Sort 5 orders by name, and filter 0 keeps collections with more than 0 likers.
    auto [sorts, filter] = CuratedCollectionsController::GenerateSortFilter(Mode::ALL_COLLECTIONS, 5, {0});
    ASSERT_TRUE(sorts);
    EXPECT_EQ(ToJson(*sorts), R"([{"name":false}])");
    ASSERT_TRUE(filter);
    EXPECT_EQ(ToJson(*filter), R"({"num_likers":{"gt":0}})");

    std::tie(sorts, filter) = CuratedCollectionsController::GenerateSortFilter(Mode::ALL_COLLECTIONS, 6, {1});
    EXPECT_EQ(ToJson(*sorts), R"([{"num_likers":false}])");
    // Filter 1 leaves out the user's own collections by excluding the signed-in profile id.
    EXPECT_EQ(ToJson(*filter), QString(R"({"owner_profile_id":{"ne":"%1"}})").arg(me));

    // Both filters name the owner: whom the user follows wins.
    std::tie(sorts, filter) =
        CuratedCollectionsController::GenerateSortFilter(Mode::ALL_COLLECTIONS, 0, {1, 2});
    ASSERT_TRUE(filter);
    // Filter 1 alone would give a map with "ne", as above. A list shows that the value came from
    // filter 2.
    EXPECT_TRUE((*filter)["owner_profile_id"].AsList() != nullptr);
    EXPECT_EQ(ToJson(*sorts), R"([{"created_at":true}])");

    // Only everybody's list offers the owner filters.
    std::tie(sorts, filter) =
        CuratedCollectionsController::GenerateSortFilter(Mode::USER_COLLECTIONS, 9, {1, 2});
    // No sort has the key 9, and filters 1 and 2 are not offered here. Both results are absent
    // rather than empty.
    EXPECT_FALSE(sorts);
    EXPECT_FALSE(filter);
    // Of the requested filters 0 and 1 only 0 is offered in this mode, so 1 is dropped from the
    // selection. Everybody's list offers all three.
    const auto offered =
        CuratedCollectionsController::GenerateSortFilterData(Mode::SELECT_COLLECTION, 2, {0, 1});
    EXPECT_EQ(offered->GetSortKey(), 2);
    EXPECT_EQ(offered->GetFilterKeys(), QList<int>{0});
    EXPECT_EQ(offered->Filters().size(), 1);
    EXPECT_EQ(
        CuratedCollectionsController::GenerateSortFilterData(Mode::ALL_COLLECTIONS, 0, {})->Filters().size(),
        3);
}

} // namespace
} // namespace Vexlin::Testing
