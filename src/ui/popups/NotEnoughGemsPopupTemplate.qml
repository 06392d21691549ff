import QtQuick
import Vexlin

// Says that gems are short, and leads to the store of gems.
GenericPopupTemplate {
    objectName: "NotEnoughGemsPopup"
    icon: Icons.gem
    iconColor: Theme.gem
}
