import QtQuick
import Vexlin

// The shown collector's running season on their page.
ProgressionSpotlightPanel {
    id: module

    objectName: "ProfileProgression"

    ProgressionsProfileModule { view: module.view }
}
