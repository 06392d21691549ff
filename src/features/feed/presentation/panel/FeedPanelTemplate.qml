import QtQuick
import QtQuick.Layouts
import Vexlin

// A feed panel: its posts, pulled down to load again, the button that writes a new post, and what shows when
// the feed is empty, nothing matches or it could not be loaded. `controller` is its logic; a search bar of
// the screen hands itself over as `searchBar`.
Item {
    id: panel

    readonly property alias controller: feed
    readonly property alias list: feedList
    readonly property alias scroll: posts
    property alias searchBar: feed.searchBar
    property alias postTerm: newPost.term
    readonly property alias postButton: newPost

    FeedController { id: feed; feedList: feedList; feedView: view }
    FeedList { id: feedList; scrollView: posts }
    FeedView {
        id: view

        addPostButton: newPost
        pullRefreshPanel: pull.panel
        noCommentsObject: empty
        noFeedObject: unmatched
        errorObject: failed
    }

    RecycleListTemplate {
        id: posts

        objectName: "FeedPosts"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: newPost.visible ? newPost.top : parent.bottom; bottomMargin: newPost.visible ? Theme.gap : 0 }
        spacing: Theme.gap
        cellTemplate: PostCellTemplate {}
        loadingScreen: postsLoading
    }
    LoadingScreenController { id: postsLoading; loadScreenArea: posts; gameObjectsToHide: [posts.loadingRow.content] }

    EmptyState { id: empty; objectName: "NoComments"; icon: Icons.chatOutline; term: "Feed/NO_COMMENTS"; detailTerm: "Feed/NO_COMMENTS_DETAIL"; visible: false }
    EmptyState { id: unmatched; objectName: "NoMatches"; icon: Icons.searchOff; term: "Feed/NO_MATCHES"; visible: false }
    FailedState { id: failed; objectName: "FeedFailed"; term: "Feed/FAILED_TO_LOAD"; detailTerm: "Feed/FAILED_TO_LOAD_DETAIL"; retryButton.visible: false; visible: false }

    PullRefreshPanelTemplate { id: pull; anchors { left: parent.left; right: parent.right; top: posts.top } scrollRect: posts }

    PrimaryButton {
        id: newPost

        objectName: "AddPost"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        term: "Feed/ADD_POST"
        icon: Icons.add
        visible: false
    }
}
