import QtQuick
import QtQuick.Layouts
import Vexlin

// Signing in, picking how to sign up, and the sign-up form, in one frame. It covers the profile and
// navigation bars of a running app, since it brings its own way back.
Canvas {
    objectName: "Canvas"
    sortOrder: 20

    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        LoginController {
            signinController: signinLogic
            signupSelectionController: selectionLogic
            signupController: signupLogic
            logo: logo
            exitButton: close
            backButton: back
            alreadyHaveAccountButton: haveAccount
            dontHaveAccountButton: noAccount
            needHelpButton: needHelp
        }
    }

    ScrollPage {
        anchors.topMargin: Theme.barHeight
        spacing: Theme.gapLarge

        Logo { id: logo; size: 220; Layout.alignment: Qt.AlignHCenter }

        VStack {
            id: signin

            objectName: "Signin"
            spacing: Theme.gapMedium

            SigninController {
                id: signinLogic

                loginUsernameInput: username.field
                loginPasswordInput: password.field
                norkaSigninButton: signInButton
                facebookSigninButton: facebookIn
                googleSigninButton: googleIn
                forgotPasswordButton: forgot
                showPasswordTextButton: reveal
                showPasswordImage: shownIcon
                hidePasswordImage: hiddenIcon
            }
            TitleLabel { term: "Login/SIGN_IN_TITLE"; centered: true }
            TextField { id: username; field.objectName: "Username"; term: "Login/USERNAME"; icon: Icons.person; placeholderTerm: "Login/USERNAME_HINT" }
            TextField {
                id: password

                field.objectName: "Password"
                term: "Login/PASSWORD"
                icon: Icons.lock
                placeholderTerm: "Login/PASSWORD_HINT"
                IconButton {
                    id: reveal

                    term: "Login/SHOW_PASSWORD"
                    Icon { id: shownIcon; anchors.centerIn: parent; source: Icons.eyeOff; size: Theme.iconMedium }
                    Icon { id: hiddenIcon; anchors.centerIn: parent; source: Icons.eye; size: Theme.iconMedium }
                }
            }
            TextButton { id: forgot; term: "Login/FORGOT_PASSWORD"; Layout.alignment: Qt.AlignRight }
            PrimaryButton { id: signInButton; objectName: "SignIn"; term: "Login/SIGN_IN" }
            CaptionLabel { term: "Login/OR"; centered: true; color: Theme.textMuted }
            SecondaryButton { id: facebookIn; term: "Login/FACEBOOK_SIGN_IN"; icon: Icons.people }
            SecondaryButton { id: googleIn; term: "Login/GOOGLE_SIGN_IN"; icon: Icons.globe }
        }

        VStack {
            id: selection

            objectName: "SignupSelection"
            spacing: Theme.gapMedium
            visible: false

            SignupSelectionController {
                id: selectionLogic

                norkaSignupButton: ownSignup
                facebookSignupButton: facebookUp
                googleSignupButton: googleUp
                orRoot: or
            }
            TitleLabel { term: "Login/SIGN_UP_TITLE"; centered: true }
            Label { term: "Login/SIGN_UP_BODY"; centered: true; color: Theme.textSecondary }
            PrimaryButton { id: ownSignup; term: "Login/NORKA_SIGN_UP"; icon: Icons.mail }
            CaptionLabel { id: or; term: "Login/OR"; centered: true; color: Theme.textMuted }
            SecondaryButton { id: facebookUp; term: "Login/FACEBOOK_SIGN_UP"; icon: Icons.people }
            SecondaryButton { id: googleUp; term: "Login/GOOGLE_SIGN_UP"; icon: Icons.globe }
        }

        VStack {
            id: signup

            objectName: "Signup"
            spacing: Theme.gapMedium
            visible: false

            SignupController {
                id: signupLogic

                signUpButton: create
                createAccountTitle: createTitle
                usernameTitle: nameTitle
                usernameInput: newName.field
                usernameErrorText: newName.errorLabel
                emailRoot: email
                emailInput: email.field
                emailErrorText: email.errorLabel
                passwordRoot: newPassword
                passwordInput: newPassword.field
                passwordErrorText: newPassword.errorLabel
                passwordConfirmRoot: confirm
                passwordConfirmInput: confirm.field
                passwordConfirmErrorText: confirm.errorLabel
                tosToggle: terms
                emailToggle: emails
                tosButton: termsLink
                privacyPolicyButton: privacyLink
            }
            TitleLabel { id: createTitle; term: "Login/CREATE_ACCOUNT"; centered: true }
            TitleLabel { id: nameTitle; term: "Login/CHOOSE_USERNAME"; centered: true }
            TextField { id: newName; field.objectName: "NewUsername"; term: "Login/USERNAME"; icon: Icons.person; hintTerm: "Login/USERNAME_RULES" }
            TextField { id: email; field.objectName: "Email"; term: "Login/EMAIL"; icon: Icons.mail }
            TextField { id: newPassword; field.objectName: "NewPassword"; term: "Login/PASSWORD"; icon: Icons.lock; hintTerm: "Login/PASSWORD_RULES" }
            TextField { id: confirm; field.objectName: "ConfirmPassword"; term: "Login/CONFIRM_PASSWORD"; icon: Icons.lock }
            HStack {
                spacing: Theme.gap
                CheckBox { id: terms; objectName: "Terms"; Accessible.name: Loc.get("Login/ACCEPT_TERMS") }
                Label { term: "Login/ACCEPT_TERMS"; Layout.fillWidth: true }
            }
            HStack {
                spacing: Theme.gap
                CheckBox { id: emails; Accessible.name: Loc.get("Login/RECEIVE_EMAILS") }
                Label { term: "Login/RECEIVE_EMAILS"; Layout.fillWidth: true }
            }
            HStack {
                Layout.alignment: Qt.AlignHCenter
                TextButton { id: termsLink; term: "Login/TERMS_OF_SERVICE" }
                TextButton { id: privacyLink; term: "Login/PRIVACY_POLICY" }
            }
            PrimaryButton { id: create; objectName: "CreateAccount"; term: "Login/CREATE_ACCOUNT_BUTTON" }
        }

        TextButton { id: haveAccount; term: "Login/HAVE_ACCOUNT"; Layout.alignment: Qt.AlignHCenter }
        TextButton { id: noAccount; term: "Login/NO_ACCOUNT"; Layout.alignment: Qt.AlignHCenter }
        TextButton { id: needHelp; term: "Login/NEED_HELP"; Layout.alignment: Qt.AlignHCenter }
    }

    HStack {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        height: Theme.barHeight

        // The back key does what the shown one of these two does; after an expired session neither shows, and
        // the key does nothing.
        IconButton { id: back; objectName: "Back"; term: "Common/Back"; icon: Icons.back; BackButtonPresenterTrigger {} }
        Spacer {}
        IconButton { id: close; objectName: "Close"; term: "Login/CLOSE"; icon: Icons.close; BackButtonPresenterTrigger {} }
    }
}
