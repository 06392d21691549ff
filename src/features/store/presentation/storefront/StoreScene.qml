import QtQuick
import QtQuick.Layouts
import Vexlin

// The store: the store front's categories, one category alone, or the products that hold given cards.
Canvas {
    id: storeCanvas

    objectName: "Canvas"

    Item {
        id: screen

        objectName: "Controller"
        anchors.fill: parent

        LayoutPanel {}
        StoreController {
            rewardModule: rewards.module
            categoryRewardModuleRoot: front.column
            productRewardModuleRoot: alone.column
            storeView: view
            loadingScreen: loading
            categoryRefreshPanel: frontPull.panel
            categoryList: categories
            productRefreshPanel: productPull.panel
            productView: single
            noDynamicProducts: nothingToBuy
        }
        StoreView {
            id: view

            newFreeCoinsButton: freeCoins
            newAddCurrenciesButton: addCurrencies
            noProductsMessage: emptyStore
        }
        LoadingScreenController { id: loading; loadScreenArea: screen; gameObjectsToHide: [content] }

        Backdrop {}

        Item {
            id: content

            anchors.fill: parent

            Item {
                anchors.fill: parent

                RewardModuleTemplate { id: rewards; canvas: storeCanvas }

                StoreCategoryList {
                    id: categories

                    categoryViewTemplate: StoreCategoryTemplate {}
                    categoryParent: front.column
                }

                ScrollPage {
                    id: front

                    objectName: "StoreFront"
                    spacing: Theme.gapLarge

                    HStack {
                        spacing: Theme.gap

                        SecondaryButton {
                            id: freeCoins

                            term: "Store/FREE_COINS"
                            icon: Icons.coin
                            compact: true
                            Layout.fillWidth: true
                        }
                        SecondaryButton {
                            id: addCurrencies

                            term: "Store/ADD_CURRENCIES"
                            icon: Icons.gem
                            compact: true
                            Layout.fillWidth: true
                        }
                    }
                }

            }

            Item {
                anchors.fill: parent
                visible: false

                StoreCategoryView {
                    id: single

                    categoryHeader: back
                    categoryName: back.label
                    categoryButton: back
                    productViewTemplate: StoreProductTileTemplate {}
                    productParent: alone.column
                }

                ScrollPage {
                    id: alone

                    objectName: "StoreCategoryProducts"
                    spacing: Theme.gap

                    TextButton {
                        id: back

                        icon: Icons.chevronLeft
                        textColor: Theme.text
                        label.textStyle: Theme.heading
                        Layout.alignment: Qt.AlignLeft
                        // Flush with the products below, as every other heading is.
                        padding: 0
                    }
                }
            }
        }

        EmptyState {
            id: emptyStore

            icon: Icons.store
            term: "Store/NO_PRODUCTS"
            detailTerm: "Store/NO_PRODUCTS_DETAIL"
            visible: false
        }
        EmptyState {
            id: nothingToBuy

            icon: Icons.cart
            term: "Store/NO_DYNAMIC_PRODUCTS_TITLE"
            detailTerm: "Store/NO_DYNAMIC_PRODUCTS_DETAIL"
            visible: false
        }

        PullRefreshPanelTemplate {
            id: frontPull

            anchors { left: parent.left; right: parent.right; top: parent.top }
            scrollRect: front
        }
        PullRefreshPanelTemplate {
            id: productPull

            anchors { left: parent.left; right: parent.right; top: parent.top }
            scrollRect: alone
        }
    }
}
