import QtQuick
import QtQuick.Layouts
import Vexlin

// The home screen: a list that is pulled down to refresh, under the profile bar.
Canvas {
    id: home

    objectName: "HomeCanvas"

    LayoutPanel {}
    HomeScreenController { refreshPanel: pull }
    // Outside their sections, which they show and hide.
    AnnouncementSpotlightController { view: announcementSection.view; sectionRoot: announcementSection }
    WelcomeSpotlightController { view: welcomeSection.view; sectionRoot: welcomeSection }

    ScrollPage {
        id: list

        objectName: "HomeList"
        spacing: Theme.gapLarge

        SpotlightSection {
            id: dpmSection

            objectName: "DPMSpotlight"
            headed: false
            pageHeight: isResting ? 240 : 1480
            // As tall as the product in view, whose words may take more lines in some languages.
            stacked: true
            itemTemplate: DPMSpotlightItemTemplate { tray: dpmTray; controller: dpmController }

            DPMSpotlightController { id: dpmController; view: dpmSection.view; canvas: home }
        }

        Notice { icon: Icons.refresh; term: "Home/PULL_TO_REFRESH"; Layout.fillWidth: true }

        SpotlightSection {
            id: announcementSection

            objectName: "AnnouncementSpotlight"
            pageHeight: 300
            // As tall as the announcement's page in view.
            stacked: true
            itemTemplate: AnnouncementSpotlightItemTemplate {}
        }

        SpotlightSection {
            id: welcomeSection

            objectName: "WelcomeSpotlight"
            pageHeight: 300
            // As tall as the card's words, which may take more lines in some languages.
            stacked: true
            itemTemplate: WelcomeSpotlightItemTemplate {}
        }

        ProgressionSpotlightTemplate {}

        FeaturedCarouselModuleTemplate { canvas: home; trayParent: home; Layout.fillWidth: true }

        SpotlightSection {
            id: rewardsSection

            objectName: "RewardSpotlight"
            pageHeight: 440
            itemTemplate: RewardSpotlightItemTemplate {}

            RewardSpotlightController { view: rewardsSection.view }
        }

        SpotlightSection {
            id: activitySection

            objectName: "ActivitySpotlight"
            pageHeight: 360
            itemTemplate: ActivitySpotlightItemTemplate {}
            emptyTerm: "Home/ACTIVITIES_EMPTY"

            ActivitySpotlightController { view: activitySection.view }
        }

        ActivityModuleTemplate { canvas: home }

        SpotlightSection {
            id: campaignSection

            objectName: "CampaignSpotlight"
            pageHeight: 520
            itemTemplate: CampaignSpotlightItemTemplate {}
            emptyTerm: "Home/SPOTLIGHT_CAMPAIGNS_EMPTY"

            CampaignSpotlightController { view: campaignSection.view }
        }

        SpotlightSection {
            id: newsSection

            objectName: "NewsSpotlight"
            pageHeight: 420
            itemTemplate: ArticleSpotlightItemTemplate {}
            emptyTerm: "Home/SPOTLIGHT_NEWS_EMPTY"

            ArticleSpotlightController { view: newsSection.view }
        }

        SpotlightSection {
            id: storeSection

            objectName: "StoreSpotlight"
            // Room for a name of two lines.
            pageHeight: 384
            itemTemplate: StoreSpotlightItemTemplate {}

            StoreSpotlightController { view: storeSection.view }
        }

        SpotlightSection {
            id: timelineSection

            objectName: "TimelineSpotlight"
            pageHeight: 200
            itemTemplate: CollectorTimelineSpotlightItemTemplate {}
            emptyTerm: "CollectorTimeline/EMPTY_PUBLIC"
            textActionTerm: "CollectorTimeline/FIND_COLLECTORS"

            CollectorTimelineSpotlightController { view: timelineSection.view; canvas: home }
        }

        SpotlightSection {
            id: recentSection

            objectName: "RecentlyCollectedSpotlight"
            pageHeight: 280
            itemTemplate: RecentlyCollectedSpotlightItemTemplate {}
            emptyTerm: "Home/RECENTLY_COLLECTED_EMPTY"
            textActionTerm: "Home/RECENTLY_COLLECTED_TO_STORE"

            RecentlyCollectedSpotlightController { view: recentSection.view; myFeatureStateScene: 1 }
        }

        SpotlightSection {
            id: awardsSection

            objectName: "AwardSpotlight"
            stacked: true
            pageHeight: 3 * 230 + 2 * Theme.gap
            itemTemplate: AwardSpotlightItemTemplate {}
            textActionTerm: "Home/AWARDS_SEE_PROGRESS"

            AwardSpotlightController { view: awardsSection.view; rootLayout: awardsSection.bodyLayout }
        }
    }

    // The tray of a direct-purchase product, over the whole screen.
    DPMPopupTemplate { id: dpmTray }

    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.gap }
        height: Theme.touchTarget

        PullRefreshPanel {
            id: pull

            scrollRect: list
            pullWindow: pullDepth
            meterRoot: meter
            meter: meter.fill
            activatedRoot: armed
        }
        Item { id: pullDepth; width: 1; height: 240; visible: false }
        ProgressBar { id: meter; anchors.centerIn: parent; width: 320; visible: false }
        Spinner { id: armed; anchors.centerIn: parent; size: Theme.iconLarge; visible: false }
    }
}
