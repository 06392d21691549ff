import QtQuick
import Vexlin

// A row with the usual gap. Its children are centred vertically.
HorizontalLayoutGroup {
    spacing: Theme.gap
}
