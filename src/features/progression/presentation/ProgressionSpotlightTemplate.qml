import QtQuick
import Vexlin

// The running season on the home screen, following the main progression.
ProgressionSpotlightPanel {
    id: module

    objectName: "HomeModule_Progression"

    ProgressionSpotlightController { view: module.view }
}
