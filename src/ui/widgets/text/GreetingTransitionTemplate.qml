import QtQuick
import Vexlin

// The panel of a screen transition that greets the collector by name, under today's date.
Panel {
    id: panel

    implicitWidth: 900
    color: Theme.raised

    Skarlow18Transition { userNameText: name; dateText: date }

    OverlineLabel { id: date; color: Theme.accentLight; centered: true }
    CaptionLabel { term: "Widgets/WELCOME_BACK"; color: Theme.textSecondary; centered: true }
    TitleLabel { id: name; centered: true; singleLine: true }
}
