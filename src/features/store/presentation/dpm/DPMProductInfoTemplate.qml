import QtQuick
import Vexlin

// Which tab template shows each tier of a direct-purchase product.
DPMProductInfoSO {
    defaultSideBarButton: SideBarButtonTemplate {}
    info: [
        DPMProductInfoRow { productType: DPMProductInfoRow.Standard; button: SideBarButtonTemplate {} },
        DPMProductInfoRow { productType: DPMProductInfoRow.Super; button: SideBarButtonTemplate {} },
        DPMProductInfoRow { productType: DPMProductInfoRow.Premium; button: SideBarButtonTemplate {} }
    ]
}
