import QtQuick
import Vexlin

// The first scene. It lasts the whole run, and holds the managers that start-up expects to find awake.
SceneObject {
    objectName: "Boot"
    anchors.fill: parent

    StartupManager {}
    StartupSequence { splashScreenImage: bootImage }

    SwrveManager {}
    AddressablesManager { downloadLabel: "boot" }
    AssetManager {}
    AudioSource {}
    SoundManager {}
    PerformanceManager {}
    // The factories of shown items, whose pools outlast every screen.
    DisplayableItemLayerFactoryTemplate {}
    TrophyFactoryTemplate {}
    PackFactoryTemplate {}
    CollectibleFactoryTemplate {
        // The editions with contests turn a card over onto its recent games and its heat; Soccer has a front
        // of its own too.
        appTemplateGroups: [
            AppTemplateGroup { app: "Zezezuve"; templateGroup: ScoringCollectibleTemplateGroup {} },
            AppTemplateGroup { app: "Soccer"; templateGroup: ScoringCollectibleTemplateGroup {} },
            AppTemplateGroup { app: "Soccer"; templateGroup: SoccerCollectibleTemplateGroup {} },
            AppTemplateGroup { app: "Zarora"; templateGroup: ScoringCollectibleTemplateGroup {} }
        ]
    }
    CollectibleVfxFactoryTemplate {}
    CelebrationFxFactoryTemplate {}
    AvatarFactoryTemplate {}
    QualityManager {
        performanceProfiles: [
            QualityProfile { name: "Poor"; targetFrameRate: 30; qualityLevel: 0 },
            QualityProfile { name: "Low"; targetFrameRate: 60; qualityLevel: 1 },
            QualityProfile { name: "Medium"; targetFrameRate: 60; qualityLevel: 2 },
            QualityProfile { name: "Good"; targetFrameRate: 60; qualityLevel: 3; postProcessing: QualityProfile.TwoXMultiSampling },
            QualityProfile { name: "Full"; targetFrameRate: 60; qualityLevel: 4; postProcessing: QualityProfile.FourXMultiSampling }
        ]
        shadowPresets: [
            ShadowQSettingsValues { name: "None"; quality: 0; cascades: 0; distance: 0 },
            ShadowQSettingsValues { name: "Near"; quality: 2; cascades: 1; distance: 20 }
        ]
    }

    // The picture that shows until the splash screen takes it over. The window's first frame is the plain
    // background: the software rasteriser builds the pictures' drawing code when it first meets them, which
    // would hold that frame back by a tenth of a second. The pictures follow in the next frame.
    Canvas {
        id: bootCanvas

        property bool pictured: false

        objectName: "BootCanvas"

        Connections {
            target: bootCanvas.Window.window
            enabled: !bootCanvas.pictured

            function onFrameSwapped() {
                bootCanvas.pictured = true
            }
        }

        Backdrop { glowStrength: bootCanvas.pictured ? Theme.tintOpacity : 0 }
        RawImage {
            id: bootImage

            visible: bootCanvas.pictured
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.34 - height / 2
            width: 2200
            height: width
            // Read on a worker while the engine is made (`App`'s `BootPicture`).
            source: "qrc:/ui/splash/rays.png"
            color: Theme.alpha(Theme.accent, 0.5)
        }
    }
}
