/*
 * Drives the account rows of the settings screen in a launched app and judges them by what is on
 * screen, which requests went out and which URLs the device was asked to open. Start signs in,
 * loads the profile and puts up the scenes; it has to run before a row is built. Row then builds
 * one settings row by its class, and the test awaits the row's press or value handler directly
 * instead of tapping the row. Server failures are arranged through the sandbox just before the
 * call that is to meet them.
 */
#include "core/prefs/AppSettings.h"
#include "features/profile/business/PersonalInfoManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/settings/presentation/items/AppSettingsAccount.h"
#include "platform/device/Device.h"
#include "tests/support/app/Journey.h"
#include "ui/loading/LoadingManager.h"

#include <QUrlQuery>

namespace Vexlin::Testing {
namespace {

using namespace Settings;

// An address change asks the check route first and the update route only after the check has
// passed, so the number of requests on each tells how far an attempt got.
constexpr auto CheckEmail = "legacy://fan/check_email";
constexpr auto UpdateEmail = "gateway://auth/fan/update_email";

class AccountRows : public Journey {
protected:
    // An empty user signs in as a guest. The profile bundle is awaited before anything is shown,
    // so rows and popups find a loaded profile. The function must keep returning void, because
    // ASSERT_TRUE leaves it with a plain return; that ends Start alone, not the test that called
    // it.
    void Start(const QString& user) {
        LaunchBare();
        if (user.isEmpty()) {
            SignInAsGuest();
        } else {
            SignInAs(user);
        }
        ASSERT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
        Show("Item { BackButtonManager {} }");
        ShowScene("Loading");
        ShowScene("Popup");
        // URLs are noted here instead of being handed to the system, so no mail program or browser
        // opens during a run.
        Device::Override().openUrl = [this](const QString& url) { opened.append(url); };
    }

    // Builds the row from the last part of its C++ class name: a class reported as
    // A::B::AppSettingsChangeEmail gives "Item { AppSettingsChangeEmail {} }". This needs T to
    // carry its own meta-object and to be known to QML under exactly its class name.
    template <class T>
    Ref<T> Row() {
        return Show("Item { " + QString(T::staticMetaObject.className()).section("::", -1) + " {} }")
            ->template GetComponentInChildren<T>();
    }

    // Both managers are created with the fixture, before Start launches the app.
    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<Profile::PersonalInfoManager> personalInfo = Profile::PersonalInfoManager::Create();
    QStringList opened;
};

// Three addresses get one stage further each: a malformed one is stopped before any request, a
// taken one is stopped by the check, and a free one is checked, set and followed by a verification
// mail.
TEST_F(AccountRows, ANewAddressIsCheckedThenSetThenVerified) {
    Start("NewRecruit");
    const Ref<AppSettingsChangeEmail> row = Row<AppSettingsChangeEmail>();
    EXPECT_FALSE(row->IsItemEnabled()) << "an unverified account is not offered the row";
    // The handler is awaited directly, so the popup opens even though the row reports itself as
    // disabled.
    EXPECT_TRUE(Await(row->TryHandleButtonPressAsync()));
    WaitFor("InputFieldPopup");
    EXPECT_TRUE(Sees(Locator::Containing("newrecruit@vexlin.test")));

    Type("Input", "not-an-address");
    Tap("Confirm");
    // The pause gives a wrongly sent check time to show up in the requests before their absence is
    // tested.
    StepTime(0.5s);
    EXPECT_EQ(TextOf("Warning"), Term("Profiles/EMAIL_INVALID"));
    EXPECT_TRUE(Requests(CheckEmail).empty());

    Type("Input", "foilfinder@vexlin.test");
    Tap("Confirm");
    StepTime(1s);
    // One check after two confirmations: the malformed address added none.
    EXPECT_EQ(Requests(CheckEmail).size(), 1);
    EXPECT_FALSE(TextOf("Warning").isEmpty()) << "the server's words for a taken address";
    EXPECT_NE(TextOf("Warning"), Term("Profiles/EMAIL_INVALID"));
    EXPECT_TRUE(Requests(UpdateEmail).empty());
    Screenshot("settings/change-email-taken");

    Type("Input", "recruit.two@vexlin.test");
    Tap("Confirm");
    WaitUntilGone("InputFieldPopup");
    // The popup has closed, so the update must be out. The size is asserted first because front()
    // needs a non-empty list.
    ASSERT_EQ(Requests(UpdateEmail).size(), 1);
    EXPECT_EQ(Requests(UpdateEmail).front().Json().at("email").as_string(), "recruit.two@vexlin.test");
    StepTime(1s);
    EXPECT_EQ(Requests("auth://auth/send_email_verification").size(), 1);
}

TEST_F(AccountRows, AVerifiedAccountIsToldItIsVerified) {
    Start("DemoCollector");
    const Ref<AppSettingsChangeEmail> row = Row<AppSettingsChangeEmail>();
    EXPECT_TRUE(row->IsItemEnabled());
    EXPECT_TRUE(Await(row->TryHandleButtonPressAsync()));
    WaitFor(Term("Profiles/VERIFY_SUCCESS"));
    EXPECT_FALSE(Sees("InputFieldPopup"));
}

// Three changes are tried in turn: one that succeeds, one that is accepted but cannot be read
// back, and one that is refused. The row's value and the stored setting are both looked at, as
// they could drift apart.
TEST_F(AccountRows, TheOptInShowsWhatTheServerHolds) {
    Start("DemoCollector");
    const Ref<AppSettingsReceiveEmails> row = Row<AppSettingsReceiveEmails>();
    ASSERT_TRUE(row->Initialize());
    EXPECT_FALSE(row->Value()) << "the account has not opted in";
    EXPECT_FALSE(AppSettings::GetValueForSetting<bool>(AppSettings::RECEIVE_EMAILS_ENABLED));

    EXPECT_TRUE(Await(row->TryHandleValueChangeAsync(true)));
    EXPECT_TRUE(row->Value());
    // back() picks the newest request, the one this change has just sent.
    EXPECT_TRUE(Requests("users://profiles/toggle_email").back().Json().at("email_opt_in").as_bool());
    EXPECT_TRUE(AppSettings::GetValueForSetting<bool>(AppSettings::RECEIVE_EMAILS_ENABLED));

    // The server takes the choice, but the profile cannot be read again: the row shows the new choice.
    sandbox.FailNext("users://profiles/find_one*", 500);
    ExpectProblem("Server returned null data on Profile find_one");
    ExpectProblem("Something went wrong when fetching profile");
    EXPECT_TRUE(Await(row->TryHandleValueChangeAsync(false)));
    EXPECT_FALSE(row->Value());

    // A refusal keeps the old value and shows the server-error popup.
    sandbox.FailNext("users://profiles/toggle_email", 500);
    ExpectProblem("ProfileService failed to set email opt-in/out");
    // The value is false by now, so asking for true makes a wrongly accepted change visible.
    EXPECT_FALSE(Await(row->TryHandleValueChangeAsync(true)));
    EXPECT_FALSE(row->Value());
    EXPECT_FALSE(AppSettings::GetValueForSetting<bool>(AppSettings::RECEIVE_EMAILS_ENABLED));
    WaitFor(Term("Common/Ok"));
}

TEST_F(AccountRows, TheDoNotSellMailNamesTheAccountAndEndsWithItsSignIn) {
    Start("DemoCollector");
    const QString body = AppSettingsDontSellMyInfo::MailBody();
    EXPECT_TRUE(body.startsWith("Reason for contacting us: \n\n\nUsername: DemoCollector\nApp: "));
    EXPECT_TRUE(body.contains("\nAccount email: democollector@vexlin.test\n"));
    EXPECT_TRUE(body.endsWith("Auth type: Norka"));

    const Ref<AppSettingsDontSellMyInfo> row = Row<AppSettingsDontSellMyInfo>();
    EXPECT_TRUE(Await(row->TryHandleButtonPressAsync()));
    Tap(Term("Common/Continue"));
    StepTime(0.5s);
    // front() below needs an entry, and exactly one shows that Continue opened the mail once.
    ASSERT_EQ(opened.size(), 1);
    const QUrl mail(opened.front());
    // In a mailto URL the path is the recipient, and the subject and body travel in the query.
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), Term("Profiles/PRIVACY_POLICY_EMAIL"));
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Do not Sell My Info");
    // FullyDecoded turns escapes such as %0A back into line breaks; only then can the text equal
    // the body that MailBody returned.
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), body);
}

TEST_F(AccountRows, AnAccountWithoutAnAddressGetsAMailWithoutIt) {
    // The empty name makes Start take its guest branch, which gives a profile without an address.
    Start({});
    ASSERT_TRUE(profiles->Current()->Email().isEmpty());
    const QString body = AppSettingsDontSellMyInfo::MailBody();
    EXPECT_FALSE(body.contains("Account email: "));
    EXPECT_TRUE(body.endsWith("Auth type: Anonymous"));
}

TEST_F(AccountRows, TheDeletionPageOpensOnlyFromContinue) {
    Start("DemoCollector");
    const Ref<AppSettingsAccountDeletionRequest> row = Row<AppSettingsAccountDeletionRequest>();
    EXPECT_TRUE(Await(row->TryHandleButtonPressAsync()));
    Tap(Term("Common/Cancel"));
    StepTime(0.5s);
    EXPECT_FALSE(Sees(Term("Settings/REQUEST_ACCOUNT_DELETION_HEADER")));
    // Counted before the second press, so the event read at the end can come only from Continue.
    EXPECT_EQ(Analytics().Count("settings.changed_setting"), 0);

    EXPECT_TRUE(Await(row->TryHandleButtonPressAsync()));
    Tap(Term("Common/Continue"));
    StepTime(0.5s);
    EXPECT_EQ(Analytics().Metadata("settings.changed_setting"),
              "{'setting_name':'RequestAccountDeletion','active':'.Clicked'}");
}

} // namespace
} // namespace Vexlin::Testing
