import QtQuick
import QtQuick.Layouts
import Vexlin

// Asks a registered user to confirm their age, and whether they want marketing e-mails.
Item {
    objectName: "ConsentPopup"
    anchors.fill: parent
    visible: false

    ConsentPopupModel { id: model }
    ConsentPopupView {
        ageVerificationToggle: age
        marketingAcceptToggle: marketing
        confirmButton: confirm
        learnMoreButton: learnMore
    }
    ConsentPopupController { consentPopupModel: model }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        TitleLabel { objectName: "Title"; term: "Profiles/GDPR_NOTICE_TITLE"; centered: true; Layout.fillWidth: true }
        Label { term: "Profiles/GDPR_NOTICE_BODY"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        RowGroup {
            Layout.fillWidth: true

            SwitchRow { id: age; objectName: "AgeVerification"; term: "Profiles/GDPR_AGE_CONFIRMATION"; padding: Theme.padding }
            SwitchRow { id: marketing; objectName: "MarketingConsent"; term: "Profiles/GDPR_MARKETING_CONSENT"; padding: Theme.padding }
        }
        TextButton { id: learnMore; objectName: "LearnMore"; term: "Profiles/GDPR_LEARN_MORE"; Layout.fillWidth: true }
        PrimaryButton { id: confirm; objectName: "Confirm"; term: "Common/Confirm"; Layout.fillWidth: true }
    }
}
