import QtQuick
import QtQuick.Layouts
import Vexlin

// All a contest says about itself at a glance: title, prize, time to its start, players, what it is about,
// swaps left, its state and whether it has milestones.
VStack {
    id: root

    readonly property alias controller: logic
    property bool hideTimerOnTimeEnd: false

    objectName: "ContestInfo"
    spacing: Theme.gapSmall

    ContestInfoView {
        id: logic

        contestTitleView: title.controller
        prizeImageView: prizePicture.controller
        prizeInfoView: prize.controller
        timeoutView: countdown.controller
        hideTimerOnTimeEnd: root.hideTimerOnTimeEnd
        playerCountText: players
        shortDescriptionText: description
        swapCountText: swaps
        noSwapsLimitObject: unlimited
        contestStateText: state
        milestonesTagRoot: milestones
        contestStatesNames: [
            ContestStateNaming { type: 0; name: "Contests/STATE_UNKNOWN" },
            ContestStateNaming { type: 1; name: "Contests/STATE_DRAFT" },
            ContestStateNaming { type: 2; name: "Contests/STATE_PENDING" },
            ContestStateNaming { type: 3; name: "Contests/STATE_ENROLLING" },
            ContestStateNaming { type: 4; name: "Contests/STATE_IN_PROGRESS" },
            ContestStateNaming { type: 5; name: "Contests/STATE_SCORING" },
            ContestStateNaming { type: 6; name: "Contests/STATE_RANKING" },
            ContestStateNaming { type: 7; name: "Contests/STATE_FINAL" },
            ContestStateNaming { type: 8; name: "Contests/STATE_CLAIMABLE" },
            ContestStateNaming { type: 9; name: "Contests/STATE_CANCELLED" }
        ]
        contestStateToggles: [
            ContestStateToggles { state: 3; toggle: enrollingLook },
            ContestStateToggles { state: 8; toggle: claimableLook }
        ]
    }
    ObjectTogglePropertyField { id: enrollingLook; showIfTrue: [openMark] }
    ObjectTogglePropertyField { id: claimableLook; showIfTrue: [prizeMark] }

    ContestTitleTemplate { id: title; Layout.fillWidth: true }
    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        ContestPrizeInfoTemplate { id: prize; Layout.alignment: Qt.AlignVCenter }
        ImageViewTemplate { id: prizePicture; objectName: "PrizeImage"; visible: false; Layout.preferredWidth: 240; Layout.preferredHeight: 160 }
        Item { Layout.fillWidth: true }
        VStack {
            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignVCenter

            TimeoutTemplate { id: countdown; objectName: "ContestCountdown"; Layout.alignment: Qt.AlignRight }
            HStack {
                spacing: Theme.gapSmall
                Layout.alignment: Qt.AlignRight

                Icon { source: Icons.people; size: Theme.iconSmall; tint: Theme.textSecondary }
                Label { id: players; objectName: "PlayerCount"; textStyle: Theme.captionStrong; color: Theme.textSecondary; singleLine: true }
            }
            // Here rather than on the state's line, which a long language fills.
            StatusTag { id: milestones; objectName: "MilestonesTag"; term: "Contests/MILESTONES"; visible: false; Layout.alignment: Qt.AlignRight }
        }
    }
    Label { id: description; objectName: "ShortDescription"; color: Theme.textSecondary; maximumLineCount: 2; Layout.fillWidth: true }
    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        HStack {
            spacing: Theme.gapSmall

            Icon { source: Icons.shuffle; size: Theme.iconSmall; tint: Theme.textSecondary }
            CaptionLabel { id: swaps; objectName: "SwapCount"; singleLine: true }
            CaptionLabel { id: unlimited; objectName: "NoSwapsLimit"; term: "Contests/UNLIMITED_SWAPS"; singleLine: true; visible: false }
        }
        CaptionLabel { id: state; objectName: "ContestState"; singleLine: true; Layout.fillWidth: true }
        Icon { id: openMark; objectName: "EnrollingMark"; source: Icons.lockOpen; size: Theme.iconSmall; tint: Theme.success; visible: false }
        Icon { id: prizeMark; objectName: "ClaimableMark"; source: Icons.gift; size: Theme.iconSmall; tint: Theme.accent; visible: false }
    }
}
