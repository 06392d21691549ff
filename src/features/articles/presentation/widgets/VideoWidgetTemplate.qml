import QtQuick
import Vexlin

// A video of an article. It counts as in view once its upper third shows, and as gone once only its lower
// third is left: the two markers sit there.
SceneObject {
    id: widget

    width: parent ? parent.width : 1029
    height: 579

    VideoWidgetController {
        videoPanel: player.panel
        aspectFitter: player.screenFitter
        preferredHeightElement: widget
        playMarker: playMark
        pauseMarker: pauseMark
        aspectMode: VideoWidgetController.AdjustPreferredHeightIfKnown
    }
    VideoPanelTemplate { id: player; objectName: "ArticleVideo"; anchors.fill: parent }
    Image { id: playMark; x: parent.width / 2; y: parent.height / 3; width: 2; height: 2; color: "transparent" }
    Image { id: pauseMark; x: parent.width / 2; y: parent.height * 2 / 3; width: 2; height: 2; color: "transparent" }
}
