import QtQuick
import Vexlin

// The fonts that card texts can be switched to by key: the design system's text styles.
TextMeshFontGroups {
    groups: [
        TextMeshFontGroup { key: "display"; font: Theme.display.font },
        TextMeshFontGroup { key: "title"; font: Theme.title.font },
        TextMeshFontGroup { key: "heading"; font: Theme.heading.font },
        TextMeshFontGroup { key: "body"; font: Theme.body.font },
        TextMeshFontGroup { key: "caption"; font: Theme.caption.font }
    ]
}
