/*
 * Runs the customization manager against a sandboxed server and checks when lookups go out, how
 * they are answered and which changes are announced. The fixture signs in and loads the current
 * profile first, then gathers callback answers in one list and update events in another. Tests
 * ask, move time forward and compare the list sizes with the number of requests the sandbox has
 * seen per endpoint. The manager has to be started before the ordinary asks, and the last test
 * covers a start that fails.
 */
#include "features/customization/business/CustomizationManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Customization;

class CustomizationManagerTest : public ServerTest, public LifetimeOwner {
protected:
    static constexpr auto Find = "users://customization_instances/find";

    CustomizationManagerTest() {
        SignInAs();
        Await(Profile::ProfileManager::Create()->FetchBundleCurrentProfile());
        // The lambda captures the fixture and appends to its list, so the fixture itself is given
        // as the listener's owner.
        GlobalEventDispatcher::Dispatcher().AddListener<ProfileCustomizationUpdatedEvent>(
            this,
            [this](const ProfileCustomizationUpdatedEvent& event) { updates.append(event.customization); });
    }

    /// Asks for a profile's customization, and notes the answers.
    void Ask(const QString& profileId, const CancellationToken& token = {}) {
        // Failed asks are appended too, while a cancelled one adds nothing, so the list size
        // counts the asks that were really answered.
        customizations->FetchCustomization(
            profileId,
            {Lifetime::Forever(),
             [this](bool ok, ProfileCustomizationPtr found) { answers.append({ok, found}); }},
            false, token);
    }

    SingletonRef<CustomizationManager> customizations = CustomizationManager::Create();
    QList<std::pair<bool, ProfileCustomizationPtr>> answers;
    QList<ProfileCustomizationPtr> updates;
};

TEST_F(CustomizationManagerTest, OtherUsersAreFetchedTogetherOncePerSecond) {
    ASSERT_TRUE(Await(customizations->StartupAsync()));
    const QStringList others{"foilfinder-zezezuve", "packripper-zezezuve", "goldengoal-zezezuve"};
    // Ten asks cycle through three ids, so the first id is asked four times and the other two
    // three times each.
    for (int header = 0; header < 10; ++header) {
        Ask(others[header % others.size()]);
    }
    // At 0.9 s the one-second gathering window is still open and nothing has been sent; the next
    // 0.2 s bring the clock to 1.1 s and past it.
    StepTime(0.9s);
    EXPECT_TRUE(sandbox.Requests(Find).empty());
    StepTime(0.2s);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 10; }));
    const auto requests = sandbox.Requests(Find);
    ASSERT_EQ(requests.size(), 1u);
    // Repeated ids are merged before sending: ten asks become one request with three ids.
    EXPECT_EQ(requests[0].Json().at("filter_fields").at("profile_id").as_array().size(), 3u);
    EXPECT_EQ(answers[0].second, answers[3].second);
    EXPECT_TRUE(answers[0].second->AvatarDefinition);

    // A profile that was already fetched is answered inside the call, before time moves, and
    // causes no later request.
    Ask(others[0]);
    EXPECT_EQ(answers.size(), 11);
    StepTime(2s);
    EXPECT_EQ(sandbox.Requests(Find).size(), 1u);
}

TEST_F(CustomizationManagerTest, MissingAndCancelledAsksEndAsTheyShould) {
    ASSERT_TRUE(Await(customizations->StartupAsync()));
    CancellationSource dropped;
    Ask("no-such-profile");
    Ask("foilfinder-zezezuve", dropped.Token());
    const Task<ProfileCustomizationPtr> waiting =
        customizations->FetchCustomizationAsync("packripper-zezezuve", false, dropped.Token());
    // The cancel at 0.5 s falls before the batch goes out. The first ask has no token, so it alone
    // is left to be answered once the window closes.
    StepTime(0.5s);
    dropped.Cancel();
    StepTime(1.2s);
    ASSERT_TRUE(StepUntil([&] { return !answers.isEmpty(); }));
    // Two more frames give a wrongly delivered answer the chance to show up before the count is
    // checked.
    StepFrames(2);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_FALSE(answers[0].first);
    EXPECT_TRUE(waiting.IsCancelled());

    ExpectProblem("Invalid profileId or callback! profileId=");
    // An empty id is refused within the call, yet its callback still runs, so the count goes from
    // 1 to 2 without a time step.
    Ask("");
    EXPECT_EQ(answers.size(), 2);
}

TEST_F(CustomizationManagerTest, TheOwnRecordIsFetchedAtOnceAndSelectionsAreAnnounced) {
    ASSERT_TRUE(Await(customizations->StartupAsync()));
    const QString own = Profile::ProfileManager::Instance()->ProfileId();
    const ProfileCustomizationPtr mine = Await(customizations->FetchCustomizationAsync(own));
    EXPECT_EQ(mine->UserTitle1Definition->Title() + " " + mine->UserTitle2Definition->Title(),
              "Seasoned Collector");
    // The user's own record goes through a different endpoint from the batched lookup of other
    // profiles.
    EXPECT_EQ(sandbox.Requests("users://customization_instances/find_create").size(), 1u);

    customizations->SelectCustomization(own, CustomizationOptions::TYPE_USERTITLE1, "title1-rookie",
                                        {Lifetime::Forever(), [](bool, ProfileCustomizationPtr) {}});
    ASSERT_TRUE(StepUntil([&] { return updates.size() == 1; }));
    EXPECT_EQ(updates[0]->UserTitle1Definition->Title(), "Rookie");
    // The announced record is also the one handed out afterwards, so a later fetch sees the new
    // title.
    EXPECT_EQ(Await(customizations->FetchCustomizationAsync(own)), updates[0]);

    // A refused selection brings no record back, and the pickers keep what they show.
    ExpectProblem("customization is null");
    bool answered = false;
    // The flag turns true on a failed result alone; an accepted selection would leave the wait
    // below to run out.
    customizations->SelectCustomization(
        own, CustomizationOptions::TYPE_USERTITLE1, "title1-mythic",
        {Lifetime::Forever(), [&](bool ok, ProfileCustomizationPtr) { answered = !ok; }});
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_EQ(updates.size(), 1);
}

TEST_F(CustomizationManagerTest, AFailedStartStillListensForDefinitions) {
    sandbox.FailNext("users://customization_definitions/find_available");
    ExpectProblem("CustomizationService.FetchDefinitions : response data is null!");
    EXPECT_FALSE(Await(customizations->StartupAsync()));
    CustomizationDefinitionsUpdatedEvent early;
    early.Data = {{.Id = "extra", .CustomizationType = "avatar", .Data = "{}"}};
    GlobalEventDispatcher::Dispatcher().Dispatch(early);
    // With no options loaded there is nothing to add the definition to, so the early event leaves
    // them unset.
    EXPECT_FALSE(customizations->GetCustomizationOptions());

    ASSERT_TRUE(Await(customizations->FetchOptionsAsync(QStringList{"avatar-comets"})));
    GlobalEventDispatcher::Dispatcher().Dispatch(early);
    EXPECT_TRUE(customizations->GetCustomizationOptions()->HasCustomizationDefinition("extra"));
    // The two requests are the failed start and the first options fetch. The event already
    // supplied "extra", so asking for it sends nothing.
    Await(customizations->FetchOptionsAsync(QStringList{"extra"}));
    EXPECT_EQ(sandbox.Requests("users://customization_definitions/find_available").size(), 2u);
}

} // namespace
} // namespace Vexlin::Testing
