/*
 * Checks how the legacy account records turn into form fields and JSON, and how a profile answer
 * is parsed and then wrapped in a model. The cases concentrate on irregular input: unset fields, a
 * level that is a bare number, and a repeated award id.
 */
#include "core/account/LegacyAccountRecords.h"
#include "core/account/LegacyProfileModel.h"
#include "core/account/LegacySignInRecords.h"
#include "core/account/ReportModel.h"
#include "engine/records/Json.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin {
namespace {

using LegacyRecords = Testing::EngineTest;

TEST_F(LegacyRecords, FormsAreKeyedByMemberNameAndLeaveOutWhatIsUnset) {
    // Booleans are written as the words yes and no, not as JSON true and false.
    EXPECT_EQ(ToJson(FormFields(UpdateSettingsData::RequestData(true, false))),
              R"({"EmailOn":"yes","SoundOn":"no"})");
    EXPECT_EQ(ToJson(FormFields(LoginEndPointData::RequestData::Anonymous("fan"))),
              R"({"auth_type":"anonymous","identifier":"fan"})");
    EXPECT_TRUE(FormFields(SendVerificationData::RequestData()).IsEmpty());
    // Written directly, without FormFields, the empty notes string stays in the output.
    EXPECT_EQ(ToJson(ReportModel::RequestData{"p", {EnumName(ReportModel::Reason::spam)}, ""}),
              R"({"profile_id":"p","reasons":["spam"],"notes":""})");
}

TEST_F(LegacyRecords, AProfileToleratesABareLevelAndRepeatedAwards) {
    const auto answer =
        FromJson<FanProfileData::ResponseData>(R"({"fan":{"profile":{"level":0,"verified":"yes",
        "awards":[{"ts":1,"o":1,"id":"a"},{"ts":2,"id":"a"}]}}})");
    const LegacyProfile profile = answer.fan.value().profile.value();
    // A bare 0 leaves level unset, while an object such as {"cl":4} fills it.
    EXPECT_FALSE(profile.level);
    EXPECT_TRUE(profile.verified);
    EXPECT_EQ(FromJson<LegacyProfile>(R"({"level":{"cl":4}})").level.value().CurrLevel, 4);

    const Legacy::ProfileModel model(profile);
    // The list keeps both awards with id "a", but the lookup keeps the first, hence timestamp 1
    // and not 2.
    EXPECT_EQ(model.Awards.size(), 2);
    EXPECT_EQ(model.AwardLookup.At("a").Timestamp, 1);
    EXPECT_TRUE(WasLogged("Duplicate award present"));
}

} // namespace
} // namespace Vexlin
