import QtQuick
import Vexlin

// A card in space: a thick card (or a flat one for art with transparency) that shows its two faces live,
// each drawn by a camera of its own from an off-screen canvas. Tilt, turn and orientation roots let inspect
// mode and flips move it; its cameras frame it for the card-detail, theater and redemption screens.
SpaceObject {
    id: card
    objectName: "MeshCollectibleView"

    readonly property vector3d cardSize: Qt.vector3d(2.3, 3.2, 1)
    readonly property real cardCorner: 0.12

    // A scoring card's games can be reached inside it; any other card is the plain card in space.
    ScoringCollectibleView {
        id: cardView
        propertyGroup: fields
        // The screens' "animation_play" fires its triggers on the same animator as the views' own.
        animator: animator
        viewAnimator: animator
        verticalRotationRoot: tilt
        horizontalRotationRoot: turn
        boundsCollider: bounds
        cardMeshDisplayController: display
        orientationRoot: orientation
        portraitSize: Qt.vector3d(2.3, 3.2, 0.06)
        landscapeRotation: 90
        rt_controllers: [frontController, backController]
        vfxViewData: effectPlaces
        celebrationFxView: celebrationPlace
        templateActions: [focus]
        // The card-detail camera comes first: the theater framing follows its shape.
        cameras: [
            SceneCamera { type: 0; camera: detailCamera },
            SceneCamera { type: 1; camera: theaterCamera },
            SceneCamera { type: 2; camera: redemptionCamera }
        ]
        // Upgrade layers are laid over the front, inside its canvas, and face where it faces: a layer that
        // faced nowhere would count as turned away and hide the front with it.
        frontSubViewTemplate: SubView { subViewId: "front"; attach: frontLayers; viewRoot: frontRoot; viewFacing: frontFacing }
        subViewData: [
            SubView { subViewId: "front"; attachType: 1; attach: frontAttach; viewRoot: frontRoot; viewFacing: frontFacing; loadingRoot: frontLoading },
            SubView { subViewId: "back"; attachType: 1; attach: backAttach; viewRoot: backRoot; viewFacing: backFacing; loadingRoot: backLoading }
        ]
    }
    PropertyFieldEvaluatorGroup { id: fields }
    // The card's effects show just in front of its front face, on channel 0.
    VfxViewData { id: effectPlaces; details: VfxViewDetails { channel: 0; views: [frontEffects] } }
    // The reveal's poses: a slow sway while the card waits on stage, and stillness for inspect mode. The card
    // detail screen and inspect mode bring the card in and out of view by its presence root, which leaves the
    // cameras where the card's framing put them.
    Animator {
        id: animator

        AnimationClip {
            name: "ShowCDV"
            duration: 0.5
            ease: Ease.CircularOut
            Keyframes { target: presence; property: "localPosition"; values: [Qt.vector3d(0, -0.8, 1.6), Qt.vector3d(0, 0, 0)] }
            Keyframes { target: presence; property: "localEulerAngles"; values: [Qt.vector3d(14, -10, 0), Qt.vector3d(0, 0, 0)] }
        }
        AnimationClip {
            name: "ShowInstant"
            duration: 0
            Keyframes { target: presence; property: "localPosition"; values: Qt.vector3d(0, 0, 0) }
            Keyframes { target: presence; property: "localEulerAngles"; values: Qt.vector3d(0, 0, 0) }
        }
        AnimationClip {
            name: "HideCDV"
            duration: 0.2
            ease: Ease.QuadraticIn
            Keyframes { target: presence; property: "localPosition"; values: [Qt.vector3d(0, 0, 0), Qt.vector3d(0, -0.4, 1.2)] }
        }
        // The other cards sink away while one is inspected, and come back after.
        AnimationClip {
            name: "Inspect_Default_Hide"
            duration: 0.3
            ease: Ease.QuadraticIn
            Keyframes { target: presence; property: "localPosition"; values: [Qt.vector3d(0, 0, 0), Qt.vector3d(0, -5, 6)] }
        }
        AnimationClip {
            name: "Inspect_Default_Show"
            duration: 0.4
            ease: Ease.CircularOut
            Keyframes { target: presence; property: "localPosition"; values: [Qt.vector3d(0, -5, 6), Qt.vector3d(0, 0, 0)] }
        }

        AnimationClip {
            name: "RFX_Default_Idle"
            duration: 4
            loop: true
            ease: Ease.SineInOut
            property: "localEulerAngles"
            values: [Qt.vector3d(0, 0, 0), Qt.vector3d(2, -6, 0.5), Qt.vector3d(0, 0, 0), Qt.vector3d(-2, 6, -0.5), Qt.vector3d(0, 0, 0)]
        }
        AnimationClip { name: "RFX_ShowInstant"; duration: 0; property: "localEulerAngles"; values: Qt.vector3d(0, 0, 0) }
    }
    TemplateActionFocus {
        id: focus
        focusLights: [keyLight]
        focusCanvases: [frontFace, backFace]
        unfocusedLightValue: 0.35
        unfocusedImageValue: 0.55
    }
    CardMeshDisplayController {
        id: display
        frontTransform: frontAnchor; backTransform: backAnchor
        front_rtCtrl: frontController; back_rtCtrl: backController
        frontCanvas: frontFace; backCanvas: backFace
        frontRoot: frontRoot; backRoot: backRoot
        meshCardDisplay: thick; flatCardDisplay: flat
        thickness: 0.06
    }

    SpaceObject {
        objectName: "Cameras"
        SpaceObject { localPosition: Qt.vector3d(0, 0, -8); Camera { id: detailCamera; enabled: false; fieldOfView: 32 } }
        SpaceObject { localPosition: Qt.vector3d(0, 0, -8); Camera { id: theaterCamera; enabled: false; fieldOfView: 38 } }
        SpaceObject { localPosition: Qt.vector3d(0, 0, -8); Camera { id: redemptionCamera; enabled: false; fieldOfView: 36 } }
    }
    SpaceObject {
        localEulerAngles: Qt.vector3d(30, -25, 0)
        Light { id: keyLight; intensity: 1.1 }
    }

    SpaceObject {
        id: presence
        objectName: "PresenceRoot"

        SpaceObject {
            id: tilt
            objectName: "TiltRoot"
            BoxCollider { id: bounds; size: Qt.vector3d(2.3, 3.2, 0.06); enabled: false }

            SpaceObject {
                id: turn
                objectName: "TurnRoot"
                SpaceObject { id: frontFacing; objectName: "FrontFacing" }
                SpaceObject { id: backFacing; objectName: "BackFacing"; localEulerAngles: Qt.vector3d(0, 180, 0) }

                SpaceObject {
                    id: orientation
                    objectName: "OrientationRoot"
                    SpaceObject { id: frontAnchor; objectName: "FrontAnchor" }
                    SpaceObject {
                        objectName: "FrontEffects"
                        // An effect that adds light draws it in the front face's own pass.
                        VfxView { id: frontEffects; pairingKey: "mesh"; renderTextureController: frontController; faces: [frontMesh] }
                    }
                    SpaceObject { id: backAnchor; objectName: "BackAnchor" }

                    SpaceObject {
                        id: scaleRoot
                        objectName: "ThickCard"
                        CardMeshDisplayView {
                            id: thick
                            scaleRoot: scaleRoot; frontSocket: frontSocket; backSocket: backSocket
                            frontRendererGroup: RendererIndexedMaterial { renderer: frontMesh }
                            backRendererGroup: RendererIndexedMaterial { renderer: backMesh }
                            edgeRendererGroup: RendererIndexedMaterial { renderer: edgeMesh }
                        }
                        SpaceObject { id: frontSocket; localPosition: Qt.vector3d(0, 0, -0.5) }
                        SpaceObject { id: backSocket; localPosition: Qt.vector3d(0, 0, 0.5) }

                        MeshObject {
                            id: frontMesh
                            objectName: "FrontMesh"
                            shape: MeshFilter.CardFront; size: card.cardSize; cornerRadius: card.cardCorner
                            MeshCollider {}
                            FaceTapTarget { onTapped: cardView.OnFrontTapped() }
                            Camera { id: frontCamera; canvas: frontFace }
                            CollectibleRenderTextureController {
                                id: frontController
                                canvas: frontFace; camera: frontCamera; raycaster: frontRaycaster; meshFilter: frontMesh
                                rendererGroups: [RendererIndexedMaterial { renderer: frontMesh }]
                            }
                            Canvas {
                                id: frontFace
                                objectName: "FrontFace"
                                width: 736; height: 1024
                                offscreen: true
                                GraphicRaycaster { id: frontRaycaster }
                                SceneObject {
                                    id: frontRoot
                                    objectName: "FrontRoot"
                                    anchors.fill: parent
                                    Item {
                                        id: frontAttach
                                        objectName: "FrontAttach"
                                        anchors.fill: parent
                                        CardLoadingFace { id: frontLoading }
                                    }
                                    Item { id: frontLayers; objectName: "FrontLayers"; anchors.fill: parent }
                                    // The card's celebrations light up its face. The card keeps its size: a swell
                                    // inside the face would only crop its art.
                                    Item {
                                        objectName: "Celebration"
                                        anchors.fill: parent
                                        CelebrationFxView { id: celebrationPlace }
                                    }
                                }
                            }
                        }
                        MeshObject {
                            id: backMesh
                            objectName: "BackMesh"
                            shape: MeshFilter.CardBack; size: card.cardSize; cornerRadius: card.cardCorner
                            MeshCollider {}
                            FaceTapTarget { onTapped: cardView.OnBackTapped() }
                            Camera { id: backCamera; canvas: backFace }
                            CollectibleRenderTextureController {
                                id: backController
                                canvas: backFace; camera: backCamera; raycaster: backRaycaster; meshFilter: backMesh
                                rendererGroups: [RendererIndexedMaterial { renderer: backMesh }]
                            }
                            Canvas {
                                id: backFace
                                objectName: "BackFace"
                                width: 736; height: 1024
                                offscreen: true
                                GraphicRaycaster { id: backRaycaster }
                                SceneObject {
                                    id: backRoot
                                    objectName: "BackRoot"
                                    anchors.fill: parent
                                    Item {
                                        id: backAttach
                                        objectName: "BackAttach"
                                        anchors.fill: parent
                                        CardLoadingFace { id: backLoading }
                                    }
                                }
                            }
                        }
                        MeshObject {
                            id: edgeMesh
                            objectName: "EdgeMesh"
                            shape: MeshFilter.CardEdge; size: card.cardSize; cornerRadius: card.cardCorner
                            materials: Material { shader: "Lit"; color: "#e8e4dc"; property vector3d _Ambient: Qt.vector3d(0.55, 0.55, 0.6) }
                        }
                    }

                    SpaceObject {
                        objectName: "FlatCard"
                        CardMeshDisplayView {
                            id: flat
                            frontRendererGroup: RendererIndexedMaterial { renderer: flatFront }
                            backRendererGroup: RendererIndexedMaterial { renderer: flatBack }
                        }
                        MeshObject { id: flatFront; size: Qt.vector3d(2.3, 3.2, 1) }
                        MeshObject { id: flatBack; size: Qt.vector3d(2.3, 3.2, 1); localEulerAngles: Qt.vector3d(0, 180, 0) }
                    }
                }
            }
        }
    }
}
