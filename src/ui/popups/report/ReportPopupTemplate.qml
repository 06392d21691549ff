import QtQuick
import QtQuick.Layouts
import Vexlin

// Reports another collector: reasons to tick, an optional note with the characters left, Cancel and Report.
Item {
    objectName: "ReportPopup"
    anchors.fill: parent
    visible: false

    ReportView {
        id: form
        hateSpeech: speech
        scamTalk: scam
        spam: spam
        bullying: bully
        userImage: image
        other: other
        inputField: note.field
        cancelButton: cancel
        reportButton: report
        inputCharCountText: counter
    }
    ReportController { id: controller; reportView: form }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        TitleLabel { term: "Report/TITLE"; centered: true; Layout.fillWidth: true }
        Label { term: "Report/REASONS"; color: Theme.textSecondary; Layout.fillWidth: true }
        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            CheckBox { id: speech; objectName: "HateSpeech"; term: "Report/HATE_SPEECH" }
            CheckBox { id: scam; objectName: "Scam"; term: "Report/SCAM" }
            CheckBox { id: spam; objectName: "Spam"; term: "Report/SPAM" }
            CheckBox { id: bully; objectName: "Bullying"; term: "Report/BULLYING" }
            CheckBox { id: image; objectName: "Image"; term: "Report/IMAGE" }
            CheckBox { id: other; objectName: "Other"; term: "Report/OTHER" }
        }
        TextField {
            id: note
            objectName: "Note"
            placeholderTerm: "Report/NOTE_PLACEHOLDER"
            multiLine: true
            Layout.fillWidth: true
        }
        HStack {
            Layout.fillWidth: true

            TextButton {
                objectName: "Rules"
                term: "Report/RULES"
                compact: true
                onClicked: controller.OnRulesClickedHandler()
            }
            Spacer {}
            CaptionLabel { id: counter; objectName: "CharactersLeft"; color: Theme.textMuted; singleLine: true }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton {
                id: cancel
                objectName: "Cancel"
                term: "Common/Cancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                BackButtonTrigger {}
            }
            PrimaryButton {
                id: report
                objectName: "Report"
                term: "Report/REPORT"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
