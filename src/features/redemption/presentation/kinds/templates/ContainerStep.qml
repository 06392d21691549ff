import QtQuick
import QtQuick.Layouts
import Vexlin

// The cards of one container. A pack is opened on its own timelines first: it arrives in its art, bursts
// open, and its cards come out one by one on a rig. Then the cards turn onto the stage one by one, large and
// in 3D, while the strip below fills with those seen.
Item {
    id: step

    property string headingTerm
    // Off for cards that came without a container: their count shows until a tap, then the reveal follows.
    property bool opensContainer: true
    readonly property bool revealing: opensContainer ? opening.played : introGate.opacity < 1

    anchors.fill: parent

    ContainerRedemptionSequence { propertyEvaluator: fields; action: sequence }
    PropertyFieldEvaluatorGroup { id: fields; modelPropertyFields: step.opensContainer ? [containerFields, cards] : [cards] }
    ContainerCelebrationPropertyField { id: containerFields; celebration: opening }
    CollectibleRedemptionListPropertyField { id: cards; list: reveal }
    TextPropertyField { key: "Collectibles_Count"; textField: count }

    SequenceActionChain { id: sequence; actions: step.opensContainer ? [opening, reveal] : [looseEntrance, looseHold, looseOpen, reveal] }
    SequenceActionDirectorSetSequence { id: opening; sequence: containerCelebration }
    SequenceActionAnimation { id: looseEntrance; animator: introMotion; animationName: "Show" }
    SequenceAction { id: looseHold; waitOnComplete: true }
    SequenceActionAnimation { id: looseOpen; animator: introMotion; animationName: "Open" }
    Item { id: introGate }
    Animator {
        id: introMotion

        AnimationClip { name: "Show"; target: heading; duration: 0.35; opacity: [0, 1]; offsetY: [Theme.gapHuge, 0] }
        AnimationClip { name: "Open"; target: introGate; duration: 0.2; opacity: [1, 0] }
    }

    CollectibleRedemptionListSequence {
        id: reveal

        loadingScreen: cardLoading
        tapHintObjects: [tapHint]
        introAction: intro
        revealAction: flash
        playRevealOnFirst: true
        collectibleCounterAction: countDown
        playCounterOnFirst: false
        newAction: markNew
        collectibleCounterSetter: remainingSetter
        slotSequenceTemplate: Component { RevealCardTemplate { sceneCamera: revealEye; rayCamera: revealRayEye; raycaster: revealRaycaster; newMark: newBadge } }
        slotSequenceAttach: world
        autoScrollView: strip
        scrollButton: stageButton
        visibilityAnimator: overlayMotion
    }
    SequenceActionAnimation { id: intro; animator: overlayMotion; animationName: "Intro" }
    SequenceActionAnimation { id: flash; animator: stageMotion; animationName: "Flash" }
    SequenceActionChain {
        id: countDown
        actions: [
            SequenceActionTextSetter { id: remainingSetter; textField: remaining },
            SequenceActionAnimation { animator: overlayMotion; animationName: "Count" }
        ]
    }
    SequenceActionChain {
        id: markNew
        actions: [
            SequenceActionObjectVisibility { objects: [newBadge] },
            SequenceActionAnimation { animator: stageMotion; animationName: "New" }
        ]
    }

    // Rays light the stage of the reveal. The pack's own picture is its face, which its opening tears.
    RawImage {
        objectName: "RevealRays"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.gapHuge
        width: 2600
        height: 2600
        source: "qrc:/ui/splash/rays.png"
        color: Theme.gold
        opacity: 0.3
        visible: step.revealing
        raycastTarget: false
        material: Material { blend: Material.Add }
    }
    // The container's own celebration, on a stage of its own.
    CelebrationStage { id: containerStage; visible: !step.revealing }
    SceneObject {
        objectName: "ContainerCelebration"
        anchors.fill: parent
        ContainerCelebrationSequence { id: containerCelebration; scene: containerStage.scene; groupMap: containerGroups }
    }
    DirectorSetSequenceGroupMap {
        id: containerGroups
        DirectorSetSequenceGroupPair { key: "Pack"; groups: [packGroup] }
        DirectorSetSequenceGroupPair { key: "StatusFX"; groups: [statusGroup] }
        DirectorSetSequenceGroupPair { key: "ParallelFX"; groups: [parallelGroup] }
        DirectorSetSequenceGroupPair { key: "CollectibleFX"; groups: [collectibleGroup] }
    }
    Component { id: packGroup; PackCelebrationGroupTemplate { eye: containerStage.eye; caption: heading } }
    Component { id: statusGroup; StatusFxGroupTemplate {} }
    Component { id: parallelGroup; ParallelFxGroupTemplate {} }
    Component { id: collectibleGroup; CollectibleFxGroupTemplate {} }
    VStack {
        id: heading

        objectName: "ContainerHeading"
        // Above a pack; cards without one have nothing else on the stage, so their count stands in its middle.
        anchors {
            top: step.opensContainer ? parent.top : undefined
            verticalCenter: step.opensContainer ? undefined : parent.verticalCenter
            verticalCenterOffset: -Theme.gapHuge
            left: parent.left
            right: parent.right
            topMargin: Theme.barHeight + Theme.gap
            margins: Theme.margin
        }
        spacing: Theme.gapTiny
        visible: !step.revealing
        // A pack's own timeline brings the words in as it bursts.
        opacity: step.opensContainer ? 0 : 1

        OverlineLabel { term: step.headingTerm; color: Theme.gold; centered: true }
        HStack {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            HeadingLabel { id: count; objectName: "CardCount" }
            HeadingLabel { term: count.text === "1" ? "Redemption/CARD" : "Redemption/CARDS"; Layout.alignment: Qt.AlignBaseline }
        }
    }
    CaptionLabel {
        objectName: "ContainerTapHint"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.gapHuge }
        visible: !step.revealing
        term: "Redemption/TAP_TO_CONTINUE"
        color: Theme.textSecondary
        centered: true
    }

    // The stage: the large cards in 3D, the light behind them and the mark of a new card.
    Item {
        id: stage

        objectName: "RevealStage"
        anchors.fill: parent
        visible: step.revealing

        Glow { id: cardGlow; anchors.centerIn: parent; anchors.verticalCenterOffset: -Theme.gapHuge; size: 1300; color: Theme.gold; opacity: 0 }
        Button {
            id: stageButton

            objectName: "RevealStageButton"
            anchors.fill: parent
            transition: Selectable.None
            Accessible.role: Accessible.Button
            Accessible.name: Loc.get("Redemption/NEXT_CARD")
        }
        Item { id: viewport; objectName: "RevealViewport"; anchors.fill: parent }
        SpaceObject {
            localPosition: Qt.vector3d(0, -0.4, -12)
            Camera { id: revealEye; viewport: viewport; world: world; fieldOfView: 36 }
            // Casts the rays of touches on the cards' faces; it draws nothing itself.
            Camera { id: revealRayEye; viewport: viewport; world: world; fieldOfView: 36; enabled: false }
            MaskedPhysicsRaycaster { id: revealRaycaster; activateTouch: false }
        }
        SpaceObject { id: world; objectName: "RevealWorld" }
        StatusTag {
            id: newBadge

            objectName: "NewCard"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.barHeight + Theme.gapHuge * 2 }
            term: "Redemption/NEW_CARD"
            color: Theme.gold
            filled: true
        }
        Item {
            anchors.centerIn: parent
            width: Theme.touchTarget
            height: Theme.touchTarget

            LoadingScreenController { id: cardLoading }
        }
        Animator {
            id: stageMotion

            AnimationClip { name: "Flash"; target: cardGlow; duration: 0.9; opacity: [0, 0.8, 0.35]; scale: [0.6, 1.1, 1] }
            AnimationClip { name: "New"; target: newBadge; duration: 0.35; scale: [0.4, 1.15, 1]; opacity: [0, 1] }
        }
    }

    // The list's own overlay: how many cards are to come, the hint, and the strip of cards.
    Item {
        id: overlay

        objectName: "RevealOverlay"
        anchors.fill: parent
        visible: step.revealing

        VStack {
            id: counter

            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.barHeight + Theme.gap }
            spacing: 0

            DisplayLabel { id: remaining; objectName: "CardsLeft"; Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
            CaptionLabel { term: remaining.text === "1" ? "Redemption/CARD_LEFT" : "Redemption/CARDS_LEFT"; Layout.alignment: Qt.AlignHCenter; color: Theme.textSecondary }
        }
        CaptionLabel {
            id: tapHint

            objectName: "RevealTapHint"
            anchors { left: parent.left; right: parent.right; bottom: strip.top; margins: Theme.margin }
            visible: false
            // On the last card there is nothing left to reveal: the tap goes on past the cards.
            term: remaining.text === "0" ? "Redemption/TAP_TO_CONTINUE" : "Redemption/TAP_TO_REVEAL"
            color: Theme.textSecondary
            centered: true
        }
        AutoScrollView {
            id: strip

            objectName: "RevealStrip"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.gapLarge }
            height: 250 + Theme.gapSmall + Theme.touchTarget
            layout: AutoScrollView.HorizontalList
            spacing: Qt.vector2d(Theme.gapSmall + Theme.gapTiny, 0)
            centerContent: true
            keepPivot: true
            buffer: 200
            cellTemplate: RevealSlotTemplate {}

            Item {}
        }
        Animator {
            id: overlayMotion

            AnimationClip { name: "Intro"; target: strip; duration: 0.5; opacity: [0, 1]; offsetY: [Theme.gapHuge * 2, 0] }
            AnimationClip { name: "Count"; target: remaining; duration: 0.3; scale: [1.3, 1] }
            AnimationClip { name: "show"; target: overlay; duration: 0.24; opacity: 1 }
            AnimationClip { name: "hide"; target: overlay; duration: 0.24; opacity: 0 }
        }
    }
}
