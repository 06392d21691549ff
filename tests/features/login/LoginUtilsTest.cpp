/*
 * Checks the password, name and address rules of the login screens, and the event name that goes
 * with each kind of new account. Each check yields an InputCheck, whose valid flag and message are
 * compared with expected values looked up from localization terms. Sign-in checks answer at once,
 * whereas the sign-up name check is a task to await, because a name that passes the local rules
 * goes on to the sandbox server. FailNext scripts that server's next answer, so it has to come
 * before the check it is meant for.
 */
#include "features/login/business/LoginUtils.h"
#include "core/localization/I2Loc.h"
#include "features/login/presentation/SignupController.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Login;

class LoginUtilsTest : public ServerTest {
protected:
    static QString Refusal(const char* term) { return I2Loc::Get(term); }
};

TEST_F(LoginUtilsTest, PasswordsFollowTheRulesOfTheirScreen) {
    struct Case {
        QString password;
        bool isSignup;
        bool valid;
        const char* refusal;
    };
    // The sign-up rows sit around the limits: 8 characters pass, 7 fail, and 8 + 57 = 65 fail.
    // Sign-in is looser: 5 characters are too short, yet the 6 of "a b c " pass, spaces included.
    const Case cases[] = {
        {"", true, false, nullptr},
        {"", false, false, nullptr},
        {"Abcdefg1", true, true, nullptr},
        {"Abcdef1", true, false, "Error/AUTH_PASSWORD_MIN_REQ"},
        {"Abcdefg1" + QString(57, 'x'), true, false, "Error/AUTH_PASSWORD_MIN_REQ"},
        {"abcdefg1", true, false, "Error/AUTH_PASSWORD_MIN_REQ"},
        {"Abcd efg1", true, false, "Error/AUTH_PASSWORD_MIN_REQ"},
        // A final line break is no exception to the rules.
        {"Abcdefg1\n", true, false, "Error/AUTH_PASSWORD_MIN_REQ"},
        {"abcde", false, false, "Profiles/PASSWORD_TOO_SHORT"},
        {"a b c ", false, true, nullptr},
    };
    for (const Case& test : cases) {
        const InputCheck check = LoginUtils::IsPasswordValid(test.password, test.isSignup);
        EXPECT_EQ(check.valid, test.valid) << test.password.toStdString();
        // A null refusal stands for an empty message, so an empty password is invalid but comes
        // with no text.
        EXPECT_EQ(check.message, test.refusal ? Refusal(test.refusal) : QString())
            << test.password.toStdString();
    }
}

TEST_F(LoginUtilsTest, NamesAndAddressesAreCheckedLocallyFirst) {
    EXPECT_EQ(LoginUtils::IsSigninUsernameValid("ab").message, Refusal("Profiles/USERNAME_TOO_SHORT"));
    EXPECT_TRUE(LoginUtils::IsSigninUsernameValid("abc").valid);
    EXPECT_FALSE(LoginUtils::IsSigninUsernameValid("").valid);
    EXPECT_EQ(LoginUtils::IsEmailValid("fan@").message, Refusal("Profiles/EMAIL_INVALID"));
    EXPECT_TRUE(LoginUtils::IsEmailValid("fan@vexlin.test").valid);
    EXPECT_EQ(LoginUtils::TrimFromWhitespaces("  a b  "), "a b");
    EXPECT_EQ(LoginUtils::TrimFromWhitespaces("   "), "");

    const std::pair<QString, const char*> refusedLocally[] = {
        {"", "Profiles/USERNAME_IS_EMPTY"},
        {"FANS1", "Profiles/USERNAME_TOO_SHORT"},
        {"SUPERNORKAFAN", "Profiles/USERNAME_NOT_AVAILABLE"},
    };
    for (const auto& [name, refusal] : refusedLocally) {
        EXPECT_EQ(Await(LoginUtils::IsSignupUsernameValid(name)).message, Refusal(refusal));
    }
    // The count covers the whole test, so a single request from any check above would fail it.
    EXPECT_TRUE(sandbox.Requests("auth://auth/validate_username").empty());
}

TEST_F(LoginUtilsTest, TheServerRefusesTakenAndImproperNames) {
    const std::pair<int, const char*> refusals[] = {
        {13905, "Profiles/USERNAME_NOT_AVAILABLE"},
        {13906, "Error/AUTH_INVALID_USERNAME"},
        {13907, "Error/AUTH_INVALID_USERNAME"},
    };
    for (const auto& [code, refusal] : refusals) {
        sandbox.FailNext("auth://auth/validate_username", 400, code);
        const InputCheck check = Await(LoginUtils::IsSignupUsernameValid("NEWFAN1"));
        EXPECT_FALSE(check.valid);
        EXPECT_EQ(check.message, Refusal(refusal));
    }
    // Unlike the three codes above, 13904 leaves the name valid although the request failed.
    sandbox.FailNext("auth://auth/validate_username", 400, 13904);
    EXPECT_TRUE(Await(LoginUtils::IsSignupUsernameValid("NEWFAN1")).valid);
    // No failure is scripted from here on, so both verdicts come from the sandbox's ordinary
    // answers.
    EXPECT_FALSE(Await(LoginUtils::IsSignupUsernameValid("DEMOCOLLECTOR")).valid);
    EXPECT_TRUE(Await(LoginUtils::IsSignupUsernameValid("NEWFAN1")).valid);
}

TEST(SignupEvents, EachProviderNamesItsNewAccountAsTheRegistrationReportsExpect) {
    // This name has an extra auth_ part, so the four do not follow one pattern.
    EXPECT_EQ(SignupController::CreatedEvent(AuthType::Norka), "registration.norka_auth_account_created");
    EXPECT_EQ(SignupController::CreatedEvent(AuthType::Facebook), "registration.facebook_account_created");
    EXPECT_EQ(SignupController::CreatedEvent(AuthType::Google), "registration.google_account_created");
    EXPECT_EQ(SignupController::CreatedEvent(AuthType::Apple), "registration.apple_account_created");
}

} // namespace
} // namespace Vexlin::Testing
