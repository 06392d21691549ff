import QtQuick
import Vexlin

// Ten objects, each slower to complete than a third of a slice.
Scene {
    Item { Laggard {} }
    Item { Laggard {} }
    Item { Laggard {} }
    Item { Laggard {} }
    Item { Laggard {} }
    Item { Laggard {} }
    Item { Laggard {} }
    Item { Laggard {} }
    Item { Laggard {} }
    Item { Laggard {} }
}
