import QtQuick
import Vexlin

// The e-mail question.
SceneObject {
    implicitHeight: front.implicitHeight
    anchors.fill: parent

    EmailOptInSpotlightPanel { frontPage: front.controller }
    AnnouncementPageTemplate { id: front; objectName: "AnnouncementEmail"; anchors.fill: parent }
}
