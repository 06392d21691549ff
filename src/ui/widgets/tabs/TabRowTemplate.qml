import QtQuick
import Vexlin

// A screen's fixed row of tabs on a panel. Code fills it with `TabBar.Init`.
Rectangle {
    id: row

    readonly property alias bar: bar

    implicitWidth: 1029
    implicitHeight: Theme.barHeight
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.outline
    border.width: Theme.hairline

    TabBar { id: bar; tab: TabTemplate {} }
}
