import QtQuick
import Vexlin

Item {
    objectName: "ProbeSmall"
    ProbeView {}
}
