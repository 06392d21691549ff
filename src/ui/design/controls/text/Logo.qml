import QtQuick
import Vexlin

// The app's mark, in the edition's colour.
Icon {
    size: 288
    source: Theme.logoImage
    color: Theme.accent
}
