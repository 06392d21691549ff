import QtQuick
import QtQuick.Layouts
import Vexlin

// A campaign not joined yet: its header, what its journey gives, and the join button, or the note that it
// opens soon or is over.
Canvas {
    objectName: "CampaignJoinCanvas"

    LayoutPanel {}
    LoadingScreenController { id: loading; loadScreenArea: page }

    Backdrop {}
    Item {
        objectName: "Scripts"
        anchors.fill: parent

        CampaignJoinController {
            joinCampaignView: blocks
            campaignInfoView: header
            loadingScreenController: loading
            redeemablesView: rewards.view
            redeemablesViewRoot: rewardsRoot
            deepLinkButtonPanels: [links.controller]
            interactWithPanelRoot: interact
        }
        JoinCampaignView {
            id: blocks

            joinJourneyButton: join
            comingSoonRoot: comingSoon
            completedRoot: completed
            campaignDescriptionText: description
        }
    }
    ScrollPage {
        id: page

        objectName: "CampaignJoinPage"
        spacing: Theme.gap

        Panel {
            spacing: Theme.gap

            CampaignInfoView {
                id: header

                timerView: timer.controller
                campaignName: name
                campaignImage: picture.image
                textureFetchAsync: picture.fetch
                imageAspectRatioFitter: picture.ratio
            }
            CampaignPicture { id: picture; Layout.fillWidth: true }
            TitleLabel { id: name; objectName: "CampaignName"; richText: false }
            TimerTemplate { id: timer }
            Label { id: description; objectName: "CampaignDescription"; richText: false; color: Theme.textSecondary; Layout.fillWidth: true }
        }

        PrimaryButton { id: join; objectName: "JoinCampaign"; term: "Campaigns/JOIN"; visible: false }
        Notice { id: comingSoon; objectName: "ComingSoon"; icon: Icons.timer; term: "Campaigns/COMING_SOON_DETAIL"; visible: false }
        Notice { id: completed; objectName: "CampaignOver"; icon: Icons.trophy; term: "Campaigns/CAMPAIGN_OVER_DETAIL"; visible: false }

        VStack {
            id: rewardsRoot

            objectName: "CampaignRewards"
            spacing: Theme.gapSmall

            SectionHeader { term: "Campaigns/CAMPAIGN_REWARDS" }
            JourneyRedeemablesViewTemplate { id: rewards; Layout.fillWidth: true }
        }

        VStack {
            id: interact

            spacing: Theme.gapSmall
            visible: false

            SectionHeader { term: "Campaigns/GET_IT_HERE" }
            DeepLinkButtonPanelTemplate { id: links; Layout.fillWidth: true }
        }
    }
}
