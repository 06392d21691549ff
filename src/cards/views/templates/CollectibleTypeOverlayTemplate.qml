import QtQuick
import Vexlin

// Announces the effect kinds of the card in front: each kind's icon pops up over the card in its colour,
// and the next follows when the pop has played.
Item {
    id: overlay
    objectName: "CollectibleTypeOverlay"
    width: 220
    height: 220

    CollectibleTypeOverlay {
        id: announcer
        meshTracker: tracker
        icon: icon
        tintGraphics: [icon, ringEdge]
        animator: pop
        animationTrigger: "Pop"
        typeData: [
            CollectibleTypeData { key: 0; icon: Icons.award; color: Theme.gold },
            CollectibleTypeData { key: 1; icon: Icons.sparkle; color: Theme.info },
            CollectibleTypeData { key: 2; icon: Icons.layers; color: Theme.accentLight },
            CollectibleTypeData { key: 3; icon: Icons.vibration; color: Theme.success },
            CollectibleTypeData { key: 4; icon: Icons.video; color: Theme.danger },
            CollectibleTypeData { key: 5; icon: Icons.palette; color: Theme.epic }
        ]
    }
    MeshTracker { id: tracker; root: overlay }
    Animator {
        id: pop
        AnimationClip {
            name: "Pop"
            trigger: "Pop"
            duration: 0.9
            target: overlay
            scale: [0.4, 1.15, 1, 1, 0.8]
            opacity: [0, 1, 1, 1, 0]
            onEnded: announcer.AnimationComplete()
        }
    }
    Rectangle {
        id: ring
        anchors.fill: parent
        radius: width / 2
        color: Theme.alpha(Theme.sunken, 0.85)
    }
    // The ring takes the kind's colour.
    Image { id: ringEdge; anchors.fill: parent; source: Theme.glowImage }
    Icon { id: icon; objectName: "TypeIcon"; anchors.centerIn: parent; size: 120 }
}
