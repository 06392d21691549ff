import QtQuick
import Vexlin

// One card of an article's strip.
AutoScrollCell {
    objectName: "ShowcaseCard"
    width: 280
    height: 392
}
