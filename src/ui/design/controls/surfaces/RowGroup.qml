import QtQuick
import Vexlin

// A panel of rows that reach its edges.
Panel {
    padding: 0
    spacing: 0
}
