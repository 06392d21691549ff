import QtQuick
import QtQuick.Layouts
import Vexlin

// One first-time page: its title, text and feature icons under the model that hangs over it; the last page
// offers the ways in.
SnapScrollCell {
    id: page

    width: 1125
    height: 2000

    PageView {
        title: heading
        body: text
        iconsController: iconLogic
        firstPageObjects: [welcomeLogo]
        loginSelectionObjects: [choices]
        loginButton: signIn
        signUpButton: signUp
        guestButton: guest
    }

    VStack {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        anchors.topMargin: page.height * 0.48
        spacing: Theme.gapMedium

        Logo { id: welcomeLogo; size: 160; Layout.alignment: Qt.AlignHCenter }
        DisplayLabel { id: heading; centered: true }
        Label { id: text; centered: true; color: Theme.textSecondary }
        Divider { id: divider; inset: Theme.gapHuge }
        HStack {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapLarge

            IconsController { id: iconLogic; icons: [collection, missions, wheel, fusion, trade]; divider: divider }
            IconLabel { id: collection; objectName: "COLLECTION"; icon: Icons.collection; term: "FTUE/ICON_COLLECTION" }
            IconLabel { id: missions; objectName: "MISSIONS"; icon: Icons.mission; term: "FTUE/ICON_MISSIONS" }
            IconLabel { id: wheel; objectName: "WHEEL"; icon: Icons.wheel; term: "FTUE/ICON_WHEEL" }
            IconLabel { id: fusion; objectName: "FUSION"; icon: Icons.fusion; term: "FTUE/ICON_FUSION" }
            IconLabel { id: trade; objectName: "TRADE"; icon: Icons.trade; term: "FTUE/ICON_TRADE" }
        }
    }

    VStack {
        id: choices

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: Theme.gapHuge
        spacing: Theme.gapMedium

        TitleLabel { term: "FTUE/LOGIN_SELECTION_TITLE"; centered: true }
        Label { term: "FTUE/LOGIN_SELECTION_BODY"; centered: true; color: Theme.textSecondary }
        PrimaryButton { id: signUp; term: "FTUE/SIGN_UP" }
        SecondaryButton { id: signIn; term: "FTUE/SIGN_IN" }
        TextButton { id: guest; term: "FTUE/CONTINUE_AS_GUEST"; Layout.alignment: Qt.AlignHCenter }
    }
}
