import QtQuick
import Vexlin

Item {
    objectName: "ProbeCard"
    ProbeView {}
}
