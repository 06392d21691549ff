import QtQuick
import QtQuick.Layouts
import Vexlin

// The developers' tools: a sample of the design controls, the contests' overlay, a notification shown in full,
// the memory in use, sample reward celebrations and the visual effects that cards can be celebrated with.
Item {
    id: tools

    objectName: "DeveloperToolsPopup"
    anchors.fill: parent
    visible: false

    Prototype {
        button1: first
        button2: second
        toggle: toggleRow
        slider: sliderRow
        toggledButton1Icon: Icons.checkCircle
        untoggledButton1Icon: Icons.circleOutline
        toggledButton1TextColor.type: "theme"
        toggledButton1TextColor.variant: "success"
        untoggledButton1TextColor.type: "theme"
        untoggledButton1TextColor.variant: "text"
    }
    // The contests' debugging overlay, which keeps out of sight until a developer turns it on.
    Item { objectName: "HUD"; HUD { disableOnActive: hudHidden } }
    DisplayPopup { exitButton: closeTools }
    NotificationDetailsSample { button: sample }
    MemoryReportButton { button: memory; reportText: report }
    RedemptionCelebrationDebugMenu {
        playButton: play
        status: celebrationStatus
        theme: celebrationTheme
        coins: coinsPart
        container: cardsPart
        setToken: tokensPart
        setProgress: progressPart
        upgrade: upgradePart
        hiddenWhilePlaying: face
    }
    RedemptionCelebrationDebugTheme {
        id: celebrationTheme

        nextButton: nextTheme
        label: nextTheme.label
        themes: [
            RedemptionCelebrationDebugThemeData { key: "default" },
            RedemptionCelebrationDebugThemeData { key: "MysteryBox" },
            RedemptionCelebrationDebugThemeData { key: "Crafting" },
            RedemptionCelebrationDebugThemeData_Campaign { key: "Campaign"; currentTier: 2; tierCount: 3 },
            RedemptionCelebrationDebugThemeData { key: "Contest" },
            RedemptionCelebrationDebugThemeData { key: "Burn" }
        ]
    }
    RedemptionCelebrationDebugPart { id: coinsPart; toggle: coinsSwitch; slider: coinsAmount; minAmount: 10; maxAmount: 1000; startAmount: 250 }
    RedemptionCelebrationDebugContainer { id: cardsPart; toggle: cardsSwitch; slider: cardsAmount; maxAmount: 5; startAmount: 3 }
    RedemptionCelebrationDebugSetToken { id: tokensPart; toggle: tokensSwitch; slider: tokensAmount; maxAmount: 50; startAmount: 10 }
    RedemptionCelebrationDebugSetProgress { id: progressPart; toggle: progressSwitch }
    RedemptionCelebrationDebugUpgrade {
        id: upgradePart

        toggle: upgradeSwitch
        traits: [RedemptionCelebrationDebugUpgradeTrait { trait: RedemptionCelebrationDebugUpgradeTrait.Upgradable; toggle: upgradableSwitch }]
    }
    VfxDebugMenu {
        revealList: reveals
        parallelList: parallels
        pooled: pooledEffects
        clearButton: clearPools
        rowTemplate: VfxDebugContainerTemplate {}
    }


    Item {
        id: face

        anchors.fill: parent

        Scrim {}
        DialogPanel {
            spacing: Theme.gap

            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                TitleLabel { term: "Settings/DEVELOPER_TOOLS"; Layout.fillWidth: true }
                IconButton {
                    id: closeTools

                    objectName: "CloseTools"
                    icon: Icons.close
                    term: "Design/CLOSE"

                    BackButtonTrigger {}
                }
            }
            ScrollRect {
                id: scroller

                objectName: "DeveloperToolsList"
                clip: true
                content: pages
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(pages.implicitHeight, tools.height - 6 * Theme.gapHuge)

                VStack {
                    id: pages

                    width: scroller.width
                    spacing: Theme.gap

                    OverlineLabel { term: "Settings/PROTOTYPE"; color: Theme.textSecondary }
                    SecondaryButton {
                        id: first

                        objectName: "Button1"
                        icon: Icons.circleOutline
                        textColors: [firstInk]
                        Layout.fillWidth: true

                        // The label's colour follows the switch; the controller sits on an object of its own, which it
                        // hides while it has no colour to show.
                        Item { parent: first.label; ColorTokenController { id: firstInk; graphic: first.label } }
                    }
                    SecondaryButton { id: second; objectName: "Button2"; text: "BUTTON 2"; Layout.fillWidth: true }
                    DesignToggle { id: toggleRow; objectName: "PrototypeToggle"; term: "Settings/PROTOTYPE" }
                    DesignSlider { id: sliderRow; term: "Settings/TOUCH_SENSITIVITY" }
                    CaptionLabel { id: hudHidden; objectName: "HudHidden"; term: "Settings/HUD_HIDDEN"; color: Theme.textSecondary; Layout.fillWidth: true }
                    SecondaryButton { id: sample; objectName: "SampleNotification"; term: "Settings/SHOW_SAMPLE_NOTIFICATION"; Layout.fillWidth: true }
                    SecondaryButton { id: memory; objectName: "MemoryReport"; term: "Settings/MEMORY_REPORT"; Layout.fillWidth: true }
                    CaptionLabel { id: report; objectName: "Report"; richText: false; color: Theme.textSecondary; visible: text !== ""; Layout.fillWidth: true }

                    OverlineLabel { term: "Debug/CELEBRATIONS"; color: Theme.textSecondary; Layout.topMargin: Theme.gapLarge }
                    HStack {
                        spacing: Theme.gap
                        Layout.fillWidth: true

                        Label { term: "Debug/CELEBRATION_THEME"; singleLine: true; Layout.fillWidth: true }
                        SecondaryButton { id: nextTheme; objectName: "NextTheme"; compact: true; trailingIcon: Icons.chevronRight }
                    }
                    DesignToggle { id: coinsSwitch; objectName: "CelebrateCoins"; term: "Debug/CELEBRATION_COINS" }
                    DesignSlider { id: coinsAmount; term: "Debug/AMOUNT"; visible: coinsSwitch.isOn; Layout.fillWidth: true }
                    DesignToggle { id: cardsSwitch; objectName: "CelebrateCards"; term: "Debug/CELEBRATION_CARDS" }
                    DesignSlider { id: cardsAmount; term: "Debug/AMOUNT"; visible: cardsSwitch.isOn; Layout.fillWidth: true }
                    DesignToggle { id: tokensSwitch; objectName: "CelebrateSetTokens"; term: "Debug/CELEBRATION_SET_TOKENS" }
                    DesignSlider { id: tokensAmount; term: "Debug/AMOUNT"; visible: tokensSwitch.isOn; Layout.fillWidth: true }
                    DesignToggle { id: progressSwitch; objectName: "CelebrateSetProgress"; term: "Debug/CELEBRATION_SET_PROGRESS" }
                    DesignToggle { id: upgradeSwitch; objectName: "CelebrateUpgrade"; term: "Debug/CELEBRATION_UPGRADE" }
                    DesignToggle { id: upgradableSwitch; objectName: "OnlyUpgradable"; term: "Debug/TRAIT_UPGRADABLE"; visible: upgradeSwitch.isOn; padding: Theme.gapLarge }
                    PrimaryButton { id: play; objectName: "PlayCelebration"; term: "Debug/PLAY_CELEBRATION"; Layout.fillWidth: true }
                    CaptionLabel { id: celebrationStatus; objectName: "CelebrationStatus"; richText: false; color: Theme.textSecondary; visible: text !== ""; Layout.fillWidth: true }

                    OverlineLabel { term: "Debug/EFFECTS"; color: Theme.textSecondary; Layout.topMargin: Theme.gapLarge }
                    Label { term: "Debug/VFX_REVEALS"; textStyle: Theme.bodyStrong; Layout.fillWidth: true }
                    VStack { id: reveals; objectName: "RevealEffects"; spacing: Theme.gapSmall; Layout.fillWidth: true }
                    Label { term: "Debug/VFX_PARALLELS"; textStyle: Theme.bodyStrong; Layout.fillWidth: true }
                    VStack { id: parallels; objectName: "ParallelEffects"; spacing: Theme.gapSmall; Layout.fillWidth: true }
                    CaptionLabel { id: pooledEffects; objectName: "PooledEffects"; richText: false; color: Theme.textSecondary; Layout.fillWidth: true }
                    SecondaryButton { id: clearPools; objectName: "ClearEffectPools"; term: "Debug/VFX_CLEAR_POOLS"; Layout.fillWidth: true }
                }
            }
        }
    }
}
