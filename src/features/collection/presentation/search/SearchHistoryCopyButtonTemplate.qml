import QtQuick
import Vexlin

// Keeps the search term that a card's info shows as a pinned search of the collection.
IconButton {
    id: button

    objectName: "CopySearch"
    property alias source: copy.source
    readonly property alias controller: copy

    term: "Search/SAVE_SEARCH"
    icon: Icons.bookmark

    SearchHistoryCopyButton { id: copy; copyButton: button }
}
