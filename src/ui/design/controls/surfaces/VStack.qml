import QtQuick
import Vexlin

// A column with the usual gap. It stretches its children to its width.
VerticalLayoutGroup {
    spacing: Theme.gap
}
