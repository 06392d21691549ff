import QtQuick
import Vexlin

// Covers everything while the back end is under maintenance. It goes by itself once the server answers again.
Canvas {
    objectName: "MaintenanceModeCanvas"
    sortOrder: 760

    MaintenanceModeComponent { faqButton: faq }

    Backdrop {}
    // Nothing below it may be touched while it shows.
    Image { anchors.fill: parent; color: "transparent" }

    EmptyState {
        icon: Icons.craft
        color: Theme.warning
        term: "Common/MAINTENANCE_TITLE"
        detailTerm: "Common/MAINTENANCE_BODY"

        SecondaryButton { id: faq; objectName: "FaqButton"; term: "Game/MAINTENANCE_MODE_FAQ_BUTTON"; trailingIcon: Icons.openExternal }
    }
}
