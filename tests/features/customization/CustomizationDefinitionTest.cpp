/*
 * Covers customization definitions from raw records to a resolved profile. A small table of
 * avatars and titles is parsed from JSON payloads, looked up by id and type, and updated; a
 * ProfileCustomization then resolves its chosen ids against that table. Bad payloads and failed
 * lookups are reported as problems and not thrown, so the tests register the expected messages
 * before the call that causes them.
 */
#include "engine/records/Json.h"
#include "features/customization/data/ProfileCustomization.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Customization;
using CustomizationDefinitionTest = EngineTest;

// Data is the JSON payload as text, parsed according to the type. Leaving out the name gives a
// null string, which the fallback name test relies on.
CustomizationDefinitionData Definition(const QString& id, const QString& type, const QString& data,
                                       const QString& name = {}) {
    return {.Id = id, .Name = name, .CustomizationType = type, .Data = data};
}

CustomizationOptions Table() {
    return CustomizationOptions(QList<CustomizationDefinitionData>{
        Definition("ab", "avatar", R"({"image":"crest"})", "Abbey"),
        Definition("bare", "avatar", "{}"),
        Definition("t1", "user_title1", R"({"title":"Rookie"})"),
        Definition("t2", "user_title2", R"({"title":"Collector"})"),
    });
}

TEST_F(CustomizationDefinitionTest, AvatarsAndTitlesReadTheirPayloads) {
    const CustomizationOptions options = Table();
    const AvatarDefinitionPtr crest = options.Get<AvatarCustomizationDefinition>("ab");
    EXPECT_EQ(crest->Image(), "crest");
    // The large image isn't in the payload; its name is made from the image name plus "_lg".
    EXPECT_EQ(crest->ImageLarge(), "crest_lg");
    const AvatarDefinitionPtr bare = options.Get<AvatarCustomizationDefinition>("bare");
    // An avatar without a name gets a fixed one in its place.
    EXPECT_EQ(bare->Name(), "AVATAR");
    // With no image there is nothing to add the suffix to, so the result is null and not a bare
    // "_lg".
    EXPECT_TRUE(bare->ImageLarge().isNull());
    EXPECT_TRUE(bare->GetPropertyFieldValue(AvatarCustomizationDefinition::Property::Image_Small).IsNull());
    EXPECT_EQ(options.Get<UserTitleCustomizationDefinition>("t1")->Title(), "Rookie");

    ExpectProblem("AvatarCustomizationDefinition : Failed to cast data because of an error");
    ExpectProblem("UserTitleCustomizationDefinition : Failed to cast data!");
    // One payload is cut-off JSON and the other is empty, which give the two different messages.
    // Both definitions stay in the table all the same, so their ids can still be found.
    CustomizationOptions broken(QList<CustomizationDefinitionData>{Definition("x", "avatar", "{"),
                                                                   Definition("y", "user_title1", "")});
    EXPECT_TRUE(broken.HasCustomizationsDefinitions(QStringList{"x", "y"}));
}

TEST_F(CustomizationDefinitionTest, LookUpsSkipWhatIsMissingOrOfAnotherKind) {
    CustomizationOptions options = Table();
    ExpectProblem("CustomizationDefinitions.Get() : id is empty!");
    ExpectProblem("CustomizationDefinitions.Get() : id=nope");
    ExpectProblem(
        "CustomizationDefinitions.Get() : id=t1 type=AvatarCustomizationDefinition failed type cast!");
    // Of the four ids only "ab" comes back. The empty, unknown and wrongly typed ones each log
    // their own message and are left out, so the result can be shorter than the request and
    // positions don't match up.
    const auto found = options.GetList<AvatarCustomizationDefinition>(QStringList{"ab", "", "nope", "t1"});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0]->Id(), "ab");

    // The filter ignores case: "AB" picks the avatar with id "ab" and name "Abbey", and passes
    // over "bare".
    EXPECT_EQ(options.GetAll<AvatarCustomizationDefinition>("AB").size(), 1);
    ExpectProblem("unsupported customization type=frame");
    // An update with a known id takes the place of the old definition. The unsupported type in the
    // same batch is reported without stopping the rest.
    options.Update(QList<CustomizationDefinitionData>{
        Definition("ab", "avatar", R"({"image":"new"})", "Abbey"), Definition("z", "frame", "{}")});
    EXPECT_EQ(options.GetAll<AvatarCustomizationDefinition>().front()->Image(), "new");
    ExpectProblem("CustomizationDefinitions.GetDefault() : type=AvatarCustomizationDefinition not found!");
    // A missing default gives an empty result along with its message.
    EXPECT_FALSE(options.GetDefault<AvatarCustomizationDefinition>());
}

TEST_F(CustomizationDefinitionTest, TitlesAreEqualAndHashAlikeByTheirText) {
    const auto data = std::make_shared<const CustomizationDefinitionData>(
        Definition("a", "user_title1", R"({"title":"None"})"));
    const UserTitleCustomizationDefinition title(data);
    // Differs from the first title in both id and type and shares only the text, so equality can't
    // be resting on either of the others. Equal titles must also hash alike to work as keys in a
    // QHash or QSet.
    const UserTitleCustomizationDefinition same(std::make_shared<const CustomizationDefinitionData>(
        Definition("b", "user_title2", R"({"title":"None"})")));
    const NullUserTitleCustomizationDefinition none("user_title1");
    EXPECT_EQ(title, same);
    EXPECT_EQ(qHash(title), qHash(same));
    // The null title's text isn't assumed here. The two must be equal exactly when that text is
    // "None", whichever way it turns out.
    EXPECT_EQ(title == none, none.Title() == "None");
    EXPECT_TRUE(none.Id().isNull());
    EXPECT_EQ(none.CustomizationType(), "user_title1");
    EXPECT_TRUE(none.IsTitleNull());

    // A view binds the text by its key's name, as it binds any model's.
    const Fields::IPropertyFieldModel& model = none;
    // The key is looked up by name at run time and may not exist, hence the optional and the
    // assertion before it is dereferenced.
    const std::optional<qint64> key = model.PropertyKeys().Parse("Title", Qt::CaseSensitive);
    ASSERT_TRUE(key);
    EXPECT_EQ(model.GetPropertyFieldValue(*key).ToString(), none.Title());
}

TEST_F(CustomizationDefinitionTest, ACustomizationResolvesItsChoices) {
    const CustomizationOptions options = Table();
    ProfileCustomization chosen(std::make_shared<const CustomizationData>(CustomizationData{
        .ProfileId = "p", .AvatarId = "ab", .UnlockedAvatars = {"ab"}, .UserTitle2Id = "t2"}));
    // The first title was never chosen, which leaves its definition empty but doesn't count as a
    // failure.
    EXPECT_TRUE(chosen.InitCustomizations(options));
    EXPECT_FALSE(chosen.UserTitle1Definition);
    EXPECT_EQ(chosen.UserTitle2Definition->Title(), "Collector");
    EXPECT_TRUE(chosen.IsAvatarUnlocked("ab"));

    ExpectProblem("id=gone");
    ProfileCustomization unknown(std::make_shared<const CustomizationData>(
        CustomizationData{.AvatarId = "gone", .UserTitle1Id = "t1"}));
    // The unknown avatar makes the whole call return false, yet the title is still resolved. A
    // false result therefore doesn't mean that nothing was set.
    EXPECT_FALSE(unknown.InitCustomizations(options));
    EXPECT_TRUE(unknown.UserTitle1Definition);

    ExpectProblem("id is empty");
    // Built without any data, so the accessors have to cope with that: the id reads as null and no
    // title counts as unlocked.
    ProfileCustomization empty;
    EXPECT_FALSE(empty.Init(options));
    EXPECT_TRUE(empty.ProfileId().isNull());
    EXPECT_FALSE(empty.IsUserTitle1Unlocked("t1"));
}

} // namespace
} // namespace Vexlin::Testing
