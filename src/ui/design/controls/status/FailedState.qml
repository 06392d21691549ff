import QtQuick
import QtQuick.Layouts
import Vexlin

// Says that a list did not load. Code listens to `retryButton`.
EmptyState {
    readonly property alias retryButton: retry

    icon: Icons.cloudOff
    color: Theme.danger
    term: "Design/FAILED_TITLE"
    detailTerm: "Design/FAILED_DETAIL"

    SecondaryButton { id: retry; term: "Design/RETRY"; icon: Icons.refresh; Layout.alignment: Qt.AlignHCenter }
}
