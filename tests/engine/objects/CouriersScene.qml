import QtQuick
import Vexlin

// Six objects that hand work over as they complete, each slower to complete than half a slice.
Scene {
    Item { Courier {} }
    Item { Courier {} }
    Item { Courier {} }
    Item { Courier {} }
    Item { Courier {} }
    Item { Courier {} }
}
