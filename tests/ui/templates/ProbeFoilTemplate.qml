import QtQuick
import Vexlin

Item {
    objectName: "ProbeFoil"
    ProbeView {}
}
