import QtQuick
import QtQuick.Layouts
import Vexlin

// One set the box can hold from: its picture, name and description, its best-completed variant, and the
// others once expanded. Tapping the set opens it.
Panel {
    id: entry

    objectName: "MysteryBoxSet"
    width: parent ? parent.width : 0
    spacing: Theme.gap

    MysteryBoxDetailController {
        setView: setView
        enhanceablePanel: panel
        variantTemplate: MysteryBoxVariantTemplate {}
        variantAttach: others
    }
    MysteryBoxSetView {
        id: setView

        title: name
        textureFetch: fetch
        description: about
        button: open
        newProductFlag: newTag
        topVariant: best
        noVariantsText: noVariants
    }
    TransitionEnhanceable { id: opening; transitionTime: Theme.smooth / 1000 }
    EnhanceablePanel { id: panel; controller: opening; toggleButton: best.expandButton }
    TextureFetchAsync { id: fetch; rawImage: picture }

    PanelButton {
        id: open

        objectName: "OpenSet"
        text: name.text
        padding: 0
        color: "transparent"
        Layout.fillWidth: true

        HStack {
            spacing: Theme.gap

            RawImage { id: picture; objectName: "SetPicture"; Layout.preferredWidth: 240; Layout.preferredHeight: 240; radius: Theme.radiusSmall; fit: RawImage.Cover }
            VStack {
                Layout.fillWidth: true
                spacing: Theme.gapTiny

                HStack {
                    HeadingLabel { id: name; objectName: "SetName"; singleLine: true; Layout.fillWidth: true }
                    StatusTag { id: newTag; term: "MysteryBox/NEW"; visible: false }
                }
                Label { id: about; objectName: "SetDescription"; color: Theme.textSecondary; Layout.fillWidth: true }
            }
        }
    }
    MysteryBoxVariantTemplate { id: best; objectName: "TopVariant"; Layout.fillWidth: true }
    CaptionLabel { id: noVariants; objectName: "NoVariants"; color: Theme.textMuted; visible: false }
    VStack { id: others; objectName: "OtherVariants"; spacing: Theme.gapSmall; visible: !panel.minimized; Layout.fillWidth: true }
}
