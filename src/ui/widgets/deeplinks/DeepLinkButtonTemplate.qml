import QtQuick
import Vexlin

// A button that follows a deep link, with the icon and words of the link's kind.
SecondaryButton {
    id: link

    readonly property alias controller: controller

    compact: true

    DeepLinkButton {
        id: controller
        button: link
        text: link.label
        image: link.leadingIcon
        defaultIcon: Icons.link
        infoMap: [
            DeepLinkInfoMap { key: "store"; icon: Icons.store; text: "DeepLinks/STORE_PLURAL"; isTextPlural: true },
            DeepLinkInfoMap { key: "sets"; icon: Icons.sets; text: "DeepLinks/SETS_PLURAL"; isTextPlural: true },
            DeepLinkInfoMap { key: "crafting"; icon: Icons.craft; text: "DeepLinks/CRAFTING" },
            DeepLinkInfoMap { key: "contests"; icon: Icons.contest; text: "DeepLinks/CONTESTS" },
            DeepLinkInfoMap { key: "collection"; icon: Icons.collection; text: "DeepLinks/COLLECTION" },
            DeepLinkInfoMap { key: "missions"; icon: Icons.mission; text: "DeepLinks/MISSIONS" },
            DeepLinkInfoMap { key: "trade"; icon: Icons.trade; text: "DeepLinks/TRADE" }
        ]
    }
}
