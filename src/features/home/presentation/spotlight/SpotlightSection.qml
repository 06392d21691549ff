import QtQuick
import QtQuick.Layouts
import Vexlin

// The frame of a home module's strip: a heading with "See all", a carousel of pages of cards, and what shows
// when there is nothing yet or the feature is resting. A module gives it the card to copy and the size of a
// page; its controller finds the frame as `view`.
Item {
    id: section

    // One card: an item that holds a FeatureSpotlightItem.
    property Component itemTemplate
    property real pageHeight: 420
    // The cards of a page one above the other instead of side by side.
    property bool stacked: false
    // A module that titles its own cards goes without the heading.
    property bool headed: true
    property alias emptyTerm: empty.term
    property alias textActionTerm: action.term
    readonly property alias view: frame
    // Whether the section shows its resting notice instead of its cards.
    readonly property bool isResting: resting.visible
    // The page area's own size wish, for a module that measures its cards.
    readonly property alias bodyLayout: bodySize
    // The tallest page of stacked cards so far: their words may need more than the page's given height.
    property real stackedHeight: 0

    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    FeatureSpotlightView {
        id: frame

        loadingScreen: loading
        titleText: header.label
        viewButton: seeAll
        noDataRoot: empty
        hasDataRoot: strip
        temporarilyDisabledRoot: resting
        scrollView: carousel
        optionalTextActionButton: action
    }
    LoadingScreenController { id: loading; loadScreenArea: body }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }

        SectionHeader {
            id: header

            visible: section.headed
            Layout.fillWidth: true

            TextButton { id: seeAll; term: "Home/VIEW_ALL"; compact: true; visible: false }
        }
        Item {
            id: body

            // A resting feature may still show its cards: the notice then heads the strip.
            readonly property bool restingOverCards: resting.visible && strip.visible

            Layout.fillWidth: true
            implicitHeight: Math.max(section.pageHeight, section.stacked ? section.stackedHeight : 0)
                            + (restingOverCards ? resting.height + Theme.gapSmall : 0)

            LayoutElement { id: bodySize }

            Item {
                id: strip

                anchors {
                    left: parent.left
                    right: parent.right
                    bottom: parent.bottom
                    top: body.restingOverCards ? resting.bottom : parent.top
                    topMargin: body.restingOverCards ? Theme.gapSmall : 0
                }
                visible: false
                // Pages lie side by side; the neighbours of the page in view stay out of the screen's margins.
                clip: true

                SnapScrollView {
                    id: carousel

                    anchors.fill: parent
                    spacing: Theme.gap
                    // A page is as wide as the strip, which clips: no more than the page in view and one
                    // neighbour ever show at once, so one cell on each side is all the ring needs.
                    outsideCellCount: 1
                    cellTemplate: Component {
                        FeatureSpotlightCell {
                            width: carousel.width
                            height: carousel.height
                            itemTemplate: section.itemTemplate
                            itemParent: section.stacked ? rows : cards

                            HStack { id: cards; anchors.fill: parent; visible: !section.stacked }
                            VStack {
                                id: rows

                                anchors.fill: parent
                                visible: section.stacked
                                onImplicitHeightChanged: section.stackedHeight = Math.max(section.stackedHeight, implicitHeight)
                            }
                        }
                    }
                }
            }
            VStack {
                anchors.centerIn: parent
                width: parent.width

                EmptyState {
                    id: empty

                    anchors.centerIn: undefined
                    width: parent.width
                    visible: false
                    term: "Home/SPOTLIGHT_EMPTY"
                }
                TextButton { id: action; visible: false; Layout.alignment: Qt.AlignHCenter }
            }
            Notice {
                id: resting

                anchors.centerIn: body.restingOverCards ? undefined : parent
                anchors.top: body.restingOverCards ? parent.top : undefined
                width: parent.width
                visible: false
                icon: Icons.clock
                term: "Home/SPOTLIGHT_TEMPORARILY_OFF"
            }
        }
    }
}
