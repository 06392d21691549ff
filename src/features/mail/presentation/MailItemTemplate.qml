import QtQuick
import QtQuick.Layouts
import Vexlin

// One row of the inbox: an envelope, open once read, with the title, the message, its date and a button.
AutoScrollCell {
    id: cell

    width: parent ? parent.width : 1029
    height: 400

    MailItem {
        button: action
        dateText: date
        icons: [Icons.mailOpen, Icons.mail]
        image: envelope.image
        messageText: message
        titleText: title
    }

    Plate { radius: Theme.radius }
    HStack {
        id: row

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.padding }
        spacing: Theme.gap

        IconTile { id: envelope; icon: Icons.mail; color: Theme.accent; Layout.alignment: Qt.AlignTop }
        VStack {
            Layout.fillWidth: true
            spacing: Theme.gapTiny

            // A long title takes a second line, and the message one line less, so that the row keeps its height.
            HeadingLabel {
                id: title

                objectName: "MailTitle"
                Layout.fillWidth: true
                maximumLineCount: 2
                elide: Text.ElideRight
                visible: text !== ""
            }
            // A long message ends in an ellipsis; the whole of it is read in the mail's popup. A row without a
            // title, such as the one for the unopened packs, leads with its message instead.
            Label {
                id: message

                objectName: "MailMessage"
                Layout.fillWidth: true
                textStyle: title.text !== "" ? Theme.body : Theme.heading
                maximumLineCount: title.text !== "" && title.lineCount > 1 ? 2 : 3
                elide: Text.ElideRight
                color: title.text !== "" ? Theme.textSecondary : Theme.text
            }
            CaptionLabel { id: date; objectName: "MailDate"; color: Theme.textMuted; singleLine: true; visible: text !== "" }
        }
        SecondaryButton { id: action; compact: true; Layout.alignment: Qt.AlignVCenter }
    }
}
