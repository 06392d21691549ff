import QtQuick
import QtQuick.Layouts
import Vexlin

// The cards of one container. The pack arrives with the number of cards it holds, tears open at a tap, and
// its cards turn onto the stage one by one, large and in 3D, while the strip below fills with those seen.
Item {
    id: step

    property string headingTerm

    anchors.fill: parent

    ContainerRedemptionSequence { propertyEvaluator: fields; action: opening }
    PropertyFieldEvaluatorGroup { id: fields; modelPropertyFields: [cards] }
    CollectibleRedemptionListPropertyField { id: cards; list: reveal }
    TextureFetchPropertyField {
        key: "TextureKey"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }
    TextPropertyField { key: "Collectibles_Count"; textField: count }

    SequenceActionChain { id: opening; actions: [panel.entrance, panel.hold, tear, reveal] }
    SequenceActionAnimation { id: tear; animator: packMotion; animationName: "Tear" }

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

    // The pack's opening picture lights the whole stage.
    RawImage {
        id: picture

        objectName: "ContainerPicture"
        anchors.fill: parent
        fit: RawImage.Cover
        opacity: 0.7
        visible: hasTexture
    }
    CelebrationPanel {
        id: panel

        showsTapHint: false

        OverlineLabel { term: step.headingTerm; color: Theme.gold; centered: true }
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 420
            Layout.preferredHeight: 420

            Glow { id: packGlow; anchors.centerIn: parent; size: 760; color: Theme.gold; opacity: 0.5 }
            Icon { id: packIcon; objectName: "Pack"; anchors.centerIn: parent; source: Icons.pack; size: 360; color: Theme.gold }
        }
        HStack {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            DisplayLabel { id: count; objectName: "CardCount" }
            HeadingLabel { term: "Redemption/CARDS"; Layout.alignment: Qt.AlignBaseline }
        }
        CaptionLabel { term: "Redemption/TAP_TO_OPEN"; color: Theme.textSecondary; centered: true }
    }
    Rectangle { id: tearFlash; anchors.fill: parent; color: Theme.white; opacity: 0 }
    Animator {
        id: packMotion

        AnimationClip {
            name: "Tear"
            duration: 0.55
            Keyframes { target: packIcon; scale: [1, 1.12, 0.9, 1.6]; rotation: [0, -6, 6, 0]; opacity: [1, 1, 1, 0] }
            Keyframes { target: packGlow; scale: [1, 1.4, 2.2]; opacity: [0.5, 0.9, 0] }
            Keyframes { target: panel; opacity: [1, 1, 0] }
            Keyframes { target: tearFlash; opacity: [0, 0, 0.85, 0] }
        }
    }

    // The stage: the large cards in 3D, the light behind them and the mark of a new card.
    Item {
        id: stage

        objectName: "RevealStage"
        anchors.fill: parent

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
        opacity: panel.opacity < 1 ? 1 : 0

        VStack {
            id: counter

            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.barHeight + Theme.gap }
            spacing: 0

            DisplayLabel { id: remaining; objectName: "CardsLeft"; Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
            CaptionLabel { term: "Redemption/CARDS_LEFT"; Layout.alignment: Qt.AlignHCenter; color: Theme.textSecondary }
        }
        CaptionLabel {
            id: tapHint

            objectName: "RevealTapHint"
            anchors { left: parent.left; right: parent.right; bottom: strip.top; margins: Theme.margin }
            visible: false
            term: "Redemption/TAP_TO_REVEAL"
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
