import QtQuick
import Vexlin

// The search field. Code holds its `searchbar`.
InputBox {
    id: control

    property alias resetValueOnEscape: search.resetValueOnEscape
    property alias setValueOnEscape: search.setValueOnEscape
    readonly property alias searchbar: search

    placeholderTerm: "Search/PLACEHOLDER"
    radius: height / 2

    Item {
        width: Theme.touchTarget
        height: Theme.touchTarget

        Searchbar { id: search; inputField: control; searchIcon: lens; clearButton: clear }
        Icon { id: lens; anchors.centerIn: parent; source: Icons.search; color: Theme.textMuted }
        IconButton { id: clear; objectName: "ClearSearch"; term: "Search/CLEAR"; icon: Icons.close; iconSize: Theme.iconMedium }
    }
}
