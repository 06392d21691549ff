import QtQuick
import Vexlin

// Which tab template shows each tier of a direct-purchase product.
DPMProductInfoSO {
    defaultSideBarButton: SideBarButtonTemplate {}
    info: [
        DPMProductInfoRow {
            productType: DPMProductInfoRow.Standard
            button: SideBarButtonTemplate { nameTerm: "DPM/STANDARD"; tint: Theme.rare }
        },
        DPMProductInfoRow {
            productType: DPMProductInfoRow.Super
            button: SideBarButtonTemplate { nameTerm: "DPM/SUPER"; tint: Theme.epic }
        },
        DPMProductInfoRow {
            productType: DPMProductInfoRow.Premium
            button: SideBarButtonTemplate { nameTerm: "DPM/PREMIUM"; tint: Theme.legendary }
        }
    ]
}
