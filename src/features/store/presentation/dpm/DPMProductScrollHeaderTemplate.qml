import QtQuick
import QtQuick.Layouts
import Vexlin

// What a direct-purchase product gives, in one line: cards, coins, gems, experience points and avatars,
// then the set tokens of each set.
VStack {
    spacing: Theme.gapSmall

    DPMProductScrollHeader {
        headerText: cards
        collectiblesWithCount: cardCount
        coinsIconWithCount: coins
        gemsIconWithCount: gems
        xpIconWithCount: xp
        avatarIconWithCount: avatars
        setTokensRoot: tokens
        setTokensViewTemplate: SetTokensViewTemplate {}
    }

    HeadingLabel { id: cards }
    HStack {
        spacing: Theme.gapLarge

        IconWithCountTemplate { id: cardCount; icon: Icons.cards }
        IconWithCountTemplate { id: coins; icon: Icons.coin }
        IconWithCountTemplate { id: gems; icon: Icons.gem; iconColor: Theme.gem }
        IconWithCountTemplate { id: xp; icon: Icons.bolt }
        IconWithCountTemplate { id: avatars; icon: Icons.avatar }
    }
    HStack { id: tokens; spacing: Theme.gapSmall; visible: false }
}
