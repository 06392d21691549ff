import QtQuick
import QtQuick.Layouts
import Vexlin

// What a new timeline post shares: words and cards, the wish list, the trade list or a curated collection.
Canvas {
    id: sheet

    objectName: "TimelinePostsMenuCanvas"

    LayoutPanel {}
    CollectorTimelinePostsMenuScreenController { timelinePostsMenuScreenView: menu }
    CollectorTimelinePostsMenuScreenView {
        id: menu

        createPostButtons: [
            TimelinePostButtonInfo { postType: 0; button: regular },
            TimelinePostButtonInfo { postType: 1; button: wishList },
            TimelinePostButtonInfo { postType: 2; button: tradeList },
            TimelinePostButtonInfo { postType: 3; button: curated }
        ]
    }

    Backdrop {}

    ScrollPage {
        TitleLabel { term: "Common/NEW_POST" }
        RowGroup {
            ListRow { id: regular; objectName: "NewRegularPost"; icon: Icons.cards; term: "Common/CUSTOM"; detailTerm: "CollectorTimeline/REGULAR_HINT"; chevron: true }
            Divider { inset: Theme.padding }
            ListRow { id: wishList; objectName: "NewWishListPost"; icon: Icons.star; term: "Common/WISHLIST_U"; detailTerm: "CollectorTimeline/WISH_LIST_HINT"; chevron: true }
            Divider { inset: Theme.padding }
            ListRow { id: tradeList; objectName: "NewTradeListPost"; icon: Icons.trade; term: "Common/TRADELIST_U"; detailTerm: "CollectorTimeline/TRADE_LIST_HINT"; chevron: true }
            Divider { inset: Theme.padding; visible: curated.visible }
            ListRow { id: curated; objectName: "NewCuratedPost"; icon: Icons.collection; term: "Common/CURATED_LIST_U"; detailTerm: "CollectorTimeline/CURATED_HINT"; chevron: true }
        }
    }
}
