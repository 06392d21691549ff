import QtQuick
import Vexlin

// Everything modal: popups go into the layer, so that a newer one lies above the older ones.
Canvas {
    objectName: "PopupCanvas"
    sortOrder: 700

    PopupManager {
        canvas: layer
        popupFactory: factory
        swrveScrim: messageScrim
        hyperlinkTemplate: "<" + Theme.accentLight + "><u>{0}</u></color>"
    }
    AddressablePopupFactory {
        id: factory

        configurablePopup: "PopupWindowTemplate"
        genericPopup: "GenericPopupTemplate"
        blueButtonsPopup: "BlueButtonsPopupTemplate"
        ftuePopup: "FtuePopupTemplate"
        commentEntryPopup: "CommentEntryPopupTemplate"
        notEnoughGemsPopup: "NotEnoughGemsPopupTemplate"
        contestRestrictedPopup: "ContestRestrictedPopupTemplate"
        buttonListPopup: "ButtonListPopupTemplate"
        buttonListWithImagePopup: "ButtonListWithImagePopupTemplate"
        attachWindowPopup: "AttachWindowPopupTemplate"
        inputFieldPopup: "InputFieldPopupTemplate"
        communityGuidelinesPopup: "CommunityGuidelinesPopupTemplate"
        mailPopup: "MailItemPopupTemplate"
        craftingRequirementsPopup: "CraftingRequirementsPopupTemplate"
        signupGiveawaysBonusPopup: "SignupGiveawaysBonusPopupTemplate"
        generatingImagePopup: "GeneratingImagePopupTemplate"
        menuPopup: "MenuPopupTemplate"
        earnCurrencyPopup: "EarnCurrencyPopupTemplate"
        notEnoughCurrencyPopup: "EarnCurrencyPopupTemplate"
        theaterModePopup: "TheaterModePopupTemplate"
        dropdownPopup: "DropdownPopupTemplate"
        toggleListPopup: "ToggleListPopupTemplate"
        toggleGroupListPopup: "ToggleGroupListPopupTemplate"
        sortFilterPopup: "SortFilterPopupTemplate"
        reportPopup: "ReportPopupTemplate"
        collectionScorePopup: "CollectionScorePopupTemplate"
        seasonInfoPopup: "ProgressionSeasonInfoPopupTemplate"
        seasonPassPopup: "PurchaseProgressionSeasonPassPopupTemplate"
        fusionRewardsPopup: "FusionRewardsPopupTemplate"
    }

    // Behind a message of the marketing service.
    Scrim { id: messageScrim; objectName: "MessageScrim"; visible: false }
    Item { id: layer; objectName: "Popups"; anchors.fill: parent }
}
