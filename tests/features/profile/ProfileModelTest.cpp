/*
 * Checks how a ProfileModel reads a server record and merges later ones into what it already
 * holds. Records are written as JSON and parsed the way server answers are, so a field left out of
 * the text stands for one the server did not send. The tests then compare lists, counts, names and
 * preferences after each update or local change. No server or sign-in takes part.
 */
#include "engine/records/Json.h"
#include "features/profile/business/ProfileViewModel.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Profile;
using ProfileModelTest = EngineTest;

// The record is shared and const: a model cannot change it in place and has to be given a new one
// through Update.
std::shared_ptr<const ProfileData> Record(const QString& json) {
    return std::make_shared<const ProfileData>(FromJson<ProfileData>(json));
}

TEST_F(ProfileModelTest, OnlyAnOwnAccountCanBeUnverifiedAndAnUnknownTypeReadsAsOwn) {
    // The first two fields go into the record; the other three are what the model must make of
    // them.
    struct Case {
        QString authType;
        bool verified;
        LoginAuthType type;
        bool isVerified;
        bool registeredAndVerified;
    };
    // The verified flag matters for the "norka" type alone. Other types read as verified even when
    // it is false, and "anonymous" still does not count as registered. "unlinked" and an empty
    // type both give Unknown. "Unlinked" with a capital does not parse, falls back to Norka and is
    // therefore unverified.
    const Case cases[] = {
        {"norka", false, LoginAuthType::Norka, false, false},
        {"norka", true, LoginAuthType::Norka, true, true},
        {"facebook", false, LoginAuthType::Facebook, true, true},
        {"anonymous", false, LoginAuthType::Anonymous, true, false},
        {"unlinked", false, LoginAuthType::Unknown, true, true},
        {"", false, LoginAuthType::Unknown, true, true},
        {"Unlinked", false, LoginAuthType::Norka, false, false},
    };
    ExpectProblem("Failure to deserialize value 'Unlinked'");
    for (const Case& test : cases) {
        const ProfileModel model(Record(QString(R"({"id":"p","user":{"auth_type":"%1","verified":%2}})")
                                            .arg(test.authType, test.verified ? "true" : "false")));
        EXPECT_EQ(model.AuthType(), test.type) << test.authType.toStdString();
        EXPECT_EQ(model.Verified(), test.isVerified) << test.authType.toStdString();
        EXPECT_EQ(model.RegisteredAndVerified(), test.registeredAndVerified) << test.authType.toStdString();
    }
}

TEST_F(ProfileModelTest, ARecordWithoutSocialDataKeepsTheListsAndAPartialOneKeepsWhatItLacks) {
    ProfileModel model(Record(R"({"id":"p","user":{"user_name":"Ann","email_on":true},"social_data":{
        "total_following":1,"total_followers":2,"following":{"a":{}},"followers":{"b":{},"c":{}}}})"));
    // Neither user nor social data is in this record, so name, email choice and lists stay while
    // the coins are taken over.
    model.Update(Record(R"({"id":"p","coins":7})"));
    EXPECT_EQ(model.Username(), "Ann");
    EXPECT_TRUE(model.EmailOn);
    EXPECT_EQ(model.Coins(), 7);
    EXPECT_EQ(model.Following.Keys(), QList<QString>{"a"});
    EXPECT_EQ(model.FollowerCount, 2);

    // An empty list is not a missing one: "following" is emptied, while "followers" is absent and
    // keeps b and c.
    model.Update(
        Record(R"({"id":"p","social_data":{"total_following":4,"total_followers":5,"following":{}}})"));
    EXPECT_TRUE(model.Following.Keys().isEmpty());
    EXPECT_EQ(model.Followers.Keys(), (QList<QString>{"b", "c"}));
    EXPECT_EQ(model.FollowingCount, 4);
    // Counts come from the record's totals, not from the list length: 5 followers are reported
    // while two keys are held.
    EXPECT_EQ(model.FollowerCount, 5);
}

TEST_F(ProfileModelTest, BookkeepingMovesProfilesBetweenTheListsAndKeepsTheCounts) {
    ProfileModel model(Record(R"({"id":"p","user":{},"social_data":{"total_following":1,"total_followers":1,
        "following":{"both":{}},"followers":{"both":{}},"ignored":{"blocked":{}}}})"));
    // Following somebody who was ignored takes them off the ignored list and raises the count from
    // 1 to 2. Following them again changes nothing.
    model.Follow("blocked");
    EXPECT_EQ(model.Following.Keys(), (QList<QString>{"both", "blocked"}));
    EXPECT_TRUE(model.IgnoredUsers.Keys().isEmpty());
    EXPECT_EQ(model.FollowingCount, 2);
    model.Follow("blocked");
    EXPECT_EQ(model.FollowingCount, 2);

    // Ignoring cuts the tie both ways: "both" leaves following (2 to 1) and followers (1 to 0).
    model.AddIgnoredUser("both");
    EXPECT_EQ(model.FollowingCount, 1);
    EXPECT_EQ(model.FollowerCount, 0);
    EXPECT_EQ(model.IgnoredUsers.Keys(), QList<QString>{"both"});

    // Unfollowing somebody who is not on the list is logged and must not lower the count.
    ExpectProblem("UNFOLLOWING A USER NOT IN FOLLOWING LIST");
    model.Unfollow("both");
    EXPECT_EQ(model.FollowingCount, 1);
}

TEST_F(ProfileModelTest, AStatusPreferenceIsOnlyReplacedAndPreferencesKeepTheirProfile) {
    ProfileModel model(Record(R"({"id":"p","user":{}})"));
    // The record carried no preference, so there is nothing to replace and the call has no effect.
    // After an update brings one, the same call works.
    model.SetStatusPreference("away_always");
    EXPECT_EQ(model.StatusPreference(), "");
    model.Update(Record(R"({"id":"p","online_status_preference":"normal"})"));
    model.SetStatusPreference("away_always");
    EXPECT_EQ(model.StatusPreference(), "away_always");

    const auto preferences = [](const QString& json) {
        return std::make_shared<const ProfilePreferencesDTO>(FromJson<ProfilePreferencesDTO>(json));
    };
    model.UpdatePreferences(preferences(R"({"profile_id":"p"})"));
    EXPECT_TRUE(model.HasPreferences());
    // Preferences can be present without a privacy part, and the model tells the two apart.
    EXPECT_FALSE(model.HasSetPrivacyPreferences());
    model.UpdatePreferences(preferences(R"({"profile_id":"q","privacy":{"data_tracking":true}})"));
    // The update named profile "q", yet the model keeps "p" and still takes over the privacy
    // choice.
    EXPECT_EQ(model.GetPreferencesModel()->ProfileId(), "p");
    EXPECT_TRUE(model.PrivacyPreferences()->DataTracking);
    // Null is a valid argument here and clears the preferences.
    model.UpdatePreferences(nullptr);
    EXPECT_FALSE(model.GetPreferencesModel());
}

TEST_F(ProfileModelTest, ErasedAccountsAndGuestsShowStandInNames) {
    EXPECT_EQ(
        ProfileModel(Record(R"({"id":"p","user":{"auth_type":"anonymous","user_name":"x"}})")).Username(),
        "Guest");
    EXPECT_EQ(ProfileModel(Record(R"({"id":"p","user":{"auth_type":"gdpr","user_name":"x"}})")).Username(),
              "UNKNOWN*1B");
    ProfileViewModel view;
    // The marker counts only at the start of the name. "Ann_NORKA_GDPR_" has it at the end and
    // stays as it is, and an empty name stays empty.
    for (const auto& [stored, shown] : {std::pair{"NORKA_GDPR_17", "UNKNOWN*1B"}, std::pair{"", ""},
                                        std::pair{"Ann_NORKA_GDPR_", "Ann_NORKA_GDPR_"}}) {
        view.SetUsername(stored);
        EXPECT_EQ(view.Username(), shown);
    }

    // Null data is logged and leaves an empty view or model instead of ending the program.
    ExpectProblem("Cannot initialize ProfileViewModel with null data!");
    EXPECT_EQ(ProfileViewModel(nullptr).Id, "");
    ExpectProblem("Null Profile Data!");
    ProfileModel(nullptr).Update(nullptr);
}

} // namespace
} // namespace Vexlin::Testing
