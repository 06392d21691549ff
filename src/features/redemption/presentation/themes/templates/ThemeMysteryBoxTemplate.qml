import QtQuick
import Vexlin

// The mystery box's frame.
ThemeFrameTemplate {
    titleTerm: "Redemption/MYSTERY_BOX_OPENED"
    outroTerm: "Redemption/MYSTERY_BOX_OUTRO"
    icon: Icons.mysteryBox
}
