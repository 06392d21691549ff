import QtQuick
import QtQuick.Layouts
import Vexlin

// One category of the store front: a header that opens the category alone, and its products.
VStack {
    id: block

    spacing: Theme.gap

    StoreCategoryView {
        categoryHeader: header
        categoryName: header.label
        categoryButton: header
        productViewTemplate: StoreProductTileTemplate {}
        productParent: products
    }

    TextButton {
        id: header

        trailingIcon: Icons.chevronRight
        Layout.alignment: Qt.AlignLeft
        // Flush with the products below, as every other heading is.
        padding: 0
        textColor: Theme.text
        label.textStyle: Theme.heading
    }

    VStack { id: products; spacing: Theme.gap }
}
