import QtQuick
import QtQuick.Layouts
import Vexlin

// One tab of the currency store: the bundles of one currency, each bought from its row.
Canvas {
    id: sheet

    objectName: "CurrencyStoreCanvas"

    Item {
        id: screen

        objectName: "Controller"
        anchors.fill: parent

        LayoutPanel {}
        CurrencyStoreController { loadingScreen: loading; refreshPanel: pull.panel; categoryView: bundles; canvas: sheet }
        LoadingScreenController { id: loading; loadScreenArea: screen; gameObjectsToHide: [page] }

        Backdrop {}

        Item {
            anchors.fill: parent

            StoreCategoryView {
                id: bundles

                productViewTemplate: StoreCurrencyTileTemplate {}
                productParent: page.column
                noProductsFoundText: nothing
            }

            ScrollPage { id: page; spacing: Theme.gap }
        }

        EmptyState { id: nothing; icon: Icons.wallet; term: "Store/CURRENCY_STORE_OFF"; visible: false }

        PullRefreshPanelTemplate {
            id: pull

            anchors { left: parent.left; right: parent.right; top: parent.top }
            scrollRect: page
        }
    }
}
