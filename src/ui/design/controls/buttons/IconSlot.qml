import QtQuick
import Vexlin

// An icon of a design button. It takes no room while it is empty.
Icon {
    id: slot

    visible: hasTexture

    IconTokenController { image: slot; rt: slot; size: IconSizes.Unspecified }
}
