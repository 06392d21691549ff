import QtQuick
import QtQuick.Layouts
import Vexlin

// Every shared control, on five phone-sized pages.
Row {
    component Page: Item {
        default property alias items: page.items

        width: 1125
        height: 2436
        clip: true
        data: [
            Backdrop {},
            ScrollPage { id: page }
        ]
    }

    Page {
        Logo { size: 220 }
        DisplayLabel { text: "Own the moment"; centered: true }
        Label {
            text: "Open packs, complete sets and trade with collectors everywhere."
            color: Theme.textSecondary
            centered: true
        }
        TextField { label.text: "Username"; icon: Icons.person; text: "DemoCollector" }
        TextField {
            label.text: "Password"
            icon: Icons.lock
            contentType: InputField.Password
            text: "secret"
            error: "Use at least eight characters."

            IconButton { icon: Icons.eye; iconColor: Theme.textMuted; text: "Show" }
        }
        InputBox { icon: Icons.search; placeholderLabel.text: "Search players and teams"; radius: height / 2 }
        CheckBox { text: "Keep me signed in"; isOn: true }
        PrimaryButton { text: "Sign in" }
        SecondaryButton { objectName: "Held"; text: "Create an account"; icon: Icons.follow }
        HStack {
            ClaimButton { text: "Claim"; icon: Icons.gift; Layout.fillWidth: true }
            DangerButton { text: "Delete"; Layout.fillWidth: true }
            PrimaryButton { text: "Buy"; interactable: false; Layout.fillWidth: true }
        }
        HStack {
            PrimaryButton { text: "1,500"; icon: Icons.coin; compact: true }
            SecondaryButton { text: "Filter"; icon: Icons.filter; compact: true; highlighted: true }
            PrimaryButton { text: "Wait"; busy: true; compact: true }
            Spacer {}
            IconButton { icon: Icons.share; text: "Share"; filled: true }
        }
        TextButton { text: "Forgot your password?" }
    }
    Page {
        HStack {
            TitleLabel { text: "Collection"; Layout.fillWidth: true }
            IconLabel { icon: Icons.coin; text: "24,500" }
            IconLabel { icon: Icons.gem; iconColor: Theme.gem; text: "120" }
            IconButton { icon: Icons.bell; text: "News" }
        }
        HStack {
            spacing: Theme.gapSmall

            Chip { text: "All"; isOn: true }
            Chip { text: "Rookies" }
            Chip { text: "Signed"; icon: Icons.signature }
            Chip { text: "Locked"; interactable: false }
        }
        HStack {
            StatTile { value: "1,284"; label.text: "Cards" }
            StatTile { value: "37"; label.text: "Sets" }
            StatTile { value: "4.9"; label.text: "Rating" }
        }
        SectionHeader {
            text: "Missions"

            TextButton { text: "See all"; trailingIcon: Icons.chevronRight; compact: true }
        }
        PanelButton {
            text: "Open three packs"

            HStack {
                IconTile { icon: Icons.pack }
                VStack {
                    spacing: Theme.gapTiny
                    Layout.fillWidth: true

                    Label { text: "Open three packs"; textStyle: Theme.bodyStrong }
                    CaptionLabel { text: "2 of 3 · ends in 4 hours" }
                }
                IconLabel { icon: Icons.coin; text: "500" }
            }
            ProgressBar { value: 0.66 }
        }
        Panel {
            highlighted: true

            HStack {
                StatusTag { text: "New"; filled: true }
                StatusTag { text: "Epic"; color: Theme.epic }
                StatusTag { text: "Done"; color: Theme.success; icon: Icons.check }
                StatusTag { text: "2h left"; color: Theme.warning; icon: Icons.clock }
            }
            HeadingLabel { text: "Midnight Legends" }
            CaptionLabel { text: "Collect all twelve cards of the set to earn its award." }
        }
        OverlineLabel { text: "Account"; topPadding: Theme.gap }
        RowGroup {
            ListRow { icon: Icons.person; text: "Profile"; detail: "Name, avatar and showcase" }
            Divider { inset: Theme.padding }
            ListRow { objectName: "Held"; icon: Icons.globe; text: "Language"; value: "English" }
            Divider { inset: Theme.padding }
            ListRow { icon: Icons.mail; text: "Inbox"; StatusTag { text: "3"; filled: true } }
            Divider { inset: Theme.padding }
            SwitchRow { icon: Icons.bell; text: "Notifications"; isOn: true }
        }
        Notice { text: "Locked cards are never offered in a trade." }
    }
    Page {
        Item { height: 560; EmptyState { icon: Icons.mail; detail: "Gifts and news will arrive here." } }
        Divider {}
        Item { height: 760; FailedState { retryButton.objectName: "Held" } }
        Divider {}
        Item { height: 300; LoadingState {} }
        Flow {
            spacing: 21

            Repeater {
                model: Icons.keys().sort().filter((name, index) => index % 2 === 0).slice(0, 60)

                Icon { source: Icons[modelData]; tint: Theme.textSecondary }
            }
        }
    }
    Page {
        Item {
            height: 880

            DialogPanel {
                IconTile { icon: Icons.trade; size: 180; round: true }
                TitleLabel { text: "Send this trade?"; centered: true }
                Label {
                    text: "Your three cards are held until Mira answers."
                    color: Theme.textSecondary
                    centered: true
                    bottomPadding: Theme.gap
                }
                PrimaryButton { text: "Send trade" }
                TextButton { text: "Not now"; textColor: Theme.textSecondary }
            }
        }
        SheetPanel {
            TitleLabel { text: "Sort and filter" }
            HStack {
                spacing: Theme.gapLarge

                RadioButton { text: "Newest"; isOn: true }
                RadioButton { objectName: "Held"; text: "Rarity" }
                CheckBox { text: "Owned" }
            }
            DesignSlider {}
            DesignToggle { padding: 0 }
            HStack {
                Switch { text: "Sound"; isOn: true }
                Switch { text: "Music" }
                ValueSlider { value: 0.4; Layout.fillWidth: true }
            }
            InputBox { multiLine: true; text: "Looking for the last two Midnight Legends. Happy to add coins." }
        }
    }
    Page {
        SectionHeader { text: "Trades" }
        TabRowTemplate { objectName: "Tabs"; Layout.fillWidth: true }
        TabStripTemplate { objectName: "Strip"; Layout.fillWidth: true }
        Panel {
            MeterTemplate { objectName: "Progress"; text: "Midnight Legends" }
            MeterTemplate { objectName: "Complete"; text: "Rookie Class" }
            SteppedMeterTemplate { objectName: "Steps"; stepCount: 5; Layout.fillWidth: true }
            TimerTemplate { objectName: "Timer" }
        }
        Panel {
            HStack {
                HeadingLabel { text: "Points this week"; Layout.fillWidth: true }
                RatingStarsTemplate { objectName: "Rating" }
            }
            GraphTemplate { objectName: "Graph"; Layout.fillWidth: true }
        }
        Item {
            implicitHeight: greeting.implicitHeight + 2 * Theme.gapLarge

            FloatingSparklesTemplate { objectName: "Sparkles"; anchors.fill: parent }
            GreetingTransitionTemplate { id: greeting; anchors.centerIn: parent }
        }
    }
}
