import QtQuick
import QtQuick.Layouts
import Vexlin

// The payment sheet of the billing service on a desktop, above the app and its loading overlay.
Canvas {
    objectName: "PaymentSheetCanvas"
    sortOrder: 850

    Button {
        id: sheet

        objectName: "PaymentSheet"
        anchors.fill: parent
        visible: false
        Accessible.name: title.text

        PaymentSheet { message: body; payButton: pay; cancelButton: cancel }

        Scrim {}
        SheetPanel {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: Theme.gapLarge

            HStack {
                spacing: Theme.gap

                IconTile { icon: Icons.wallet; color: Theme.accent; size: 120; round: true }
                TitleLabel { id: title; term: "Store/TEST_PAYMENT_TITLE"; Layout.fillWidth: true }
            }
            Label { id: body; color: Theme.textSecondary; Layout.fillWidth: true }
            Notice { icon: Icons.info; term: "Store/TEST_PAYMENT_NOTICE"; Layout.fillWidth: true }
            PrimaryButton { id: pay; Layout.fillWidth: true }
            SecondaryButton { id: cancel; term: "Common/Cancel"; Layout.fillWidth: true }
        }
    }
}
