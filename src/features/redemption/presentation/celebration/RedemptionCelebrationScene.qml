import QtQuick
import Vexlin

// Where every claim is celebrated: the themed flows play their kinds here, one step at a time, over the
// rest of the app. A tap anywhere moves the celebration on; the close button ends it.
Scene {
Canvas {
    objectName: "RedemptionCelebrationCanvas"
    sortOrder: 610

    RedemptionTemplateFactory {
        themeTemplates: FlowRedemptionTemplateGroup {
            templates: [
                RedemptionSequenceTemplate { key: "default"; sequence: "DefaultFlowTemplate" },
                RedemptionSequenceTemplate { key: "MysteryBox"; sequence: "MysteryBoxFlowTemplate" },
                RedemptionSequenceTemplate { key: "Crafting"; sequence: "CraftingFlowTemplate" },
                RedemptionSequenceTemplate { key: "Campaign"; sequence: "CampaignFlowTemplate" },
                RedemptionSequenceTemplate { key: "Contest"; sequence: "ContestFlowTemplate" },
                RedemptionSequenceTemplate { key: "Burn"; sequence: "BurnFlowTemplate" }
            ]
        }
        currencyTemplates: CurrencyRedemptionTemplateGroup {
            templates: [
                RedemptionSequenceTemplate { key: "Coin"; sequence: "CoinStepTemplate" },
                RedemptionSequenceTemplate { key: "Gem"; sequence: "GemStepTemplate" },
                RedemptionSequenceTemplate { key: "SetToken"; sequence: "SetTokenStepTemplate" }
            ]
        }
        containerTemplates: ContainerRedemptionTemplateGroup {
            templates: [
                RedemptionSequenceTemplate { key: "Pack"; sequence: "PackContainerStepTemplate" },
                RedemptionSequenceTemplate { key: "none"; sequence: "LooseCardsStepTemplate" }
            ]
        }
        avatarTemplates: AvatarRedemptionTemplateGroup {
            templates: [RedemptionSequenceTemplate { key: "Avatar"; sequence: "AvatarStepTemplate" }]
        }
        userTitleTemplates: UserTitleRedemptionTemplateGroup {
            templates: [RedemptionSequenceTemplate { key: "UserTitle"; sequence: "UserTitleStepTemplate" }]
        }
        trophyTemplates: TrophyRedemptionTemplateGroup {
            templates: [RedemptionSequenceTemplate { key: "Trophy"; sequence: "TrophyStepTemplate" }]
        }
        summaryTemplates: SummaryRedemptionTemplateGroup {
            templates: [RedemptionSequenceTemplate { key: "SetProgress"; sequence: "SetProgressStepTemplate" }]
        }
        progressTemplates: CurrencyRedemptionTemplateGroup {
            templates: [RedemptionSequenceTemplate { key: "XP"; sequence: "XpStepTemplate" }]
        }
        upgradeTemplates: UpgradeRedemptionTemplateGroup {
            templates: [RedemptionSequenceTemplate { key: "Upgrade"; sequence: "UpgradeStepTemplate" }]
        }
    }

    // The 3D stage that steps attach their layers to while they play.
    Item {
        objectName: "CelebrationStage"
        anchors.fill: parent
        visible: false

        LayeredScene { id: stage }
    }

    RedemptionCelebrationManager { id: manager; layeredScene: stage; view: overlay; flowAttach: flows }

    // The running flow goes here.
    Item { id: flows; objectName: "Flows"; anchors.fill: parent }

    // A tap anywhere moves the celebration on, unless the step on show has controls of its own.
    Button {
        id: continueArea

        objectName: "Continue"
        anchors.fill: parent
        visible: manager.playing && manager.tapToContinue
        transition: Selectable.None
        Accessible.role: Accessible.Button
        Accessible.name: Loc.get("Redemption/CONTINUE")
    }

    Item {
        id: controls

        objectName: "CelebrationControls"
        anchors.fill: parent

        RedemptionCelebrationView {
            id: overlay

            skipButton: skip
            continueButton: continueArea
            exitButton: exit
            loadingScreen: stepLoading
            visibilityAnimator: visibility
            isVisibleTrigger: "show"
            notVisibleTrigger: "hide"
        }
        Animator {
            id: visibility

            AnimationClip { name: "show"; duration: 0.24; opacity: 1 }
            AnimationClip { name: "hide"; duration: 0.24; opacity: 0 }
        }

        TextButton {
            id: skip

            objectName: "Skip"
            anchors { top: parent.top; left: parent.left; margins: Theme.margin }
            visible: false
            term: "Redemption/SKIP"
            trailingIcon: Icons.skip
        }
        Item {
            objectName: "StepLoading"
            anchors.centerIn: parent
            width: Theme.touchTarget
            height: Theme.touchTarget

            LoadingScreenController { id: stepLoading }
        }
    }
}
// The way out stays above the loading overlay, which a step puts up while its pictures download, so that
// nobody waits for a download they do not want. It comes and goes with the rest of the controls.
Canvas {
    objectName: "RedemptionCelebrationExitCanvas"
    sortOrder: 810

    IconButton {
        id: exit

        objectName: "Exit"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        visible: manager.playing && controls.opacity > 0
        opacity: controls.opacity
        icon: Icons.close
        term: "Redemption/CLOSE"
    }
}
}
