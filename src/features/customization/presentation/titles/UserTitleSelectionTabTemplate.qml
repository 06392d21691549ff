import QtQuick
import QtQuick.Layouts
import Vexlin

// The title tab of the customization tray: the two title slots, and a wheel of one slot's titles once it is
// tapped.
Item {
    id: page

    objectName: "UserTitleSelection"
    anchors.fill: parent

    UserTitleSelectionTabController { itemsSelectionController: list }
    UserTitlesSelectionList { id: list; userTitleSelectionView: view }
    UserTitleSelectionView {
        id: view

        userTitleSelection: overview
        scrollView: wheel.view
        wheelRoot: wheelArea
        titleSubHead: subHead
        title1: first
        title2: second
        title1Text: first.valueLabel
        title2Text: second.valueLabel
    }

    VStack {
        id: overview

        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.gapSmall

        ListRow { id: first; objectName: "TitleSlot1"; term: "ProfileMenu/TITLE_1" }
        ListRow { id: second; objectName: "TitleSlot2"; term: "ProfileMenu/TITLE_2" }
    }
    Item {
        id: wheelArea

        anchors.fill: parent
        visible: false

        HeadingLabel {
            id: subHead

            objectName: "TitleWheelHeading"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            centered: true
        }
        WheelPickerTemplate {
            id: wheel

            objectName: "TitleWheel"
            anchors { left: parent.left; right: parent.right; top: subHead.bottom; bottom: parent.bottom; topMargin: Theme.gapSmall }
            view.cellTemplate: WheelPickerCellTemplate {
                id: cell

                viewport: wheel.view
                width: wheel.width

                UserTitleSelectionItem { button: tap }
                Button { id: tap; objectName: "TitleChoice"; anchors.fill: parent; Accessible.name: cell.label.text }
            }
        }
    }
}
