import QtQuick
import Vexlin

Item {
    objectName: "ProbeBack"
    ProbeView {}
}
