/*
 * Pages a binder through CollectibleManager from the sandbox server and checks what a probe list
 * shows of it. The controller calls FindPage for each page it needs, and Load hands the count it
 * gets back to the list. The tests compare the controller's count and cache, the objects on screen
 * and the requests the sandbox recorded. Sign-in and manager start-up come before the controller
 * is initialized, so every fetch meets a started manager.
 */
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleManager.h"
#include "tests/cards/collectibles/BinderProbeList.h"
#include "tests/core/session/SessionTest.h"
#include "ui/lists/PagesController.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;
using Controller = Lists::AutoScrollPagesController<CollectibleModelPtr>;

constexpr auto Find = CollectibleService::BinderFindEndpoint;
constexpr int PageSize = 20;

/// The whole binder, paged by the server, in a list of rows 150 high.
class PagedBinderListTest : public ServerTest {
protected:
    PagedBinderListTest() {
        SessionPorts::Popups = around;
        // The port is global and the lambda captures this fixture, so the destructor has to reset
        // it.
        CardPorts::CurrentProfileId = [this] { return profileId; };
        EXPECT_TRUE(Await(manager->StartupAsync()));
        root = Instantiate(R"(Canvas { Item { objectName: "list"; anchors.fill: parent
                BinderProbeList { scrollView: view; content: view; noItemsMark: empty }
                AutoScrollView { id: view; objectName: "view"; anchors.fill: parent
                    cellTemplate: Component { AutoScrollCell { property string text; width: 1125; height: 150
                        Text { anchors.centerIn: parent; text: parent.text; font.pixelSize: 48; color: "white" } } }
                    Item {} }
                Text { id: empty; objectName: "empty"; visible: false; anchors.centerIn: parent
                       text: "No cards"; font.pixelSize: 60; color: "white" } } })");
        StepFrames();
        list = root->FindDescendant("list")->GetComponent<BinderProbeList>();
        // The callback captures this without a lifetime guard of its own. It holds because
        // controller is a member, declared last and so destroyed first.
        controller.Initialize(
            PageSize,
            {Lifetime::Forever(), [this](std::shared_ptr<IPagedRequest> page) { return FindPage(page); }},
            list.Get());
    }

    ~PagedBinderListTest() override { CardPorts::CurrentProfileId = nullptr; }

    // An empty optional means the page failed, while an empty list is a page that arrived without
    // matches. The controller's count tells the two apart in the same way.
    Task<std::optional<QList<CollectibleModelPtr>>> FindPage(std::shared_ptr<IPagedRequest> page) {
        CollectibleFindRequest request;
        request.Page = page->GetPage();
        request.PageCount = page->GetPageCount();
        request.Search = search;
        const auto found = co_await manager->GetCollectiblesWithCount(request, page->GetCancellationToken());
        if (!found || found->Failed) {
            co_return std::nullopt;
        }
        co_return found->Cards;
    }

    /// Asks for the visible rows as a screen does, and shows what is known; a failure stays loading.
    std::optional<int> Load() {
        list->ShowLoading();
        // The range lies inside the first page of 20, so a successful first load gives a count of
        // 20 and not the size of the range.
        const std::optional<int> count = Await(controller.FetchData(Lists::IndexRange{0, 11}));
        if (count) {
            list->Show(*count);
        }
        StepFrames(2);
        return count;
    }

    bool RowsShown() { return root->FindDescendant("view")->IsActive(); }

    // Keeps the order and the repeats of the recorded requests, so a page fetched twice shows up
    // as a duplicate.
    QList<int> PagesAsked() {
        QList<int> pages;
        for (const SandboxRequest& find : sandbox.Requests(Find)) {
            pages.append(int(find.Json().at("page").as_int64()));
        }
        return pages;
    }

    // Members are set up in this order: the profile is signed in before the manager is created,
    // and both are ready when the constructor body runs.
    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    QString profileId = SignInAs();
    SingletonRef<CollectibleManager> manager = CollectibleManager::Create();
    QString search;
    Ref<SceneObject> root;
    Ref<BinderProbeList> list;
    Controller controller;
};

TEST_F(PagedBinderListTest, ScrollingDownPullsThePagesAheadOnce) {
    EXPECT_EQ(Load(), PageSize);
    EXPECT_EQ(list->Names().first(), controller.CachedData().first()->FullName());
    Screenshot("lists/binder-top");

    const int pagesAtTop = int(PagesAsked().size());
    // Stops at rows 0, 4 and so on up to 56, with frames in between for requests to go out and
    // return. The count must then have reached 60.
    for (int row = 0; row < 3 * PageSize; row += 4) {
        list->GetScrollView()->ScrollToIndex(row);
        StepFrames(3);
    }
    StepFrames(5);
    EXPECT_GE(controller.KnownCount().value_or(0), 3 * PageSize) << "pages came in ahead of the rows";
    const QList<int> pages = PagesAsked();
    EXPECT_GT(pages.size(), pagesAtTop);
    EXPECT_EQ(QSet<int>(pages.cbegin(), pages.cend()).size(), pages.size()) << "no page was asked for twice";
    EXPECT_FALSE(list->Names().contains("…"));
    Screenshot("lists/binder-scrolled");
}

TEST_F(PagedBinderListTest,
       AFailedPageLeavesTheListLoadingUntilARetryAndASearchWithoutMatchesShowsTheEmptyLook) {
    sandbox.FailNext(Find, 500);
    ExpectProblem("Null result received when pulling page!");
    EXPECT_FALSE(Load()) << "a failed page is no success";
    // An empty optional never equals 0, so the count must be a known 0 here, although Load itself
    // returned nothing.
    EXPECT_EQ(controller.KnownCount(), 0);
    EXPECT_FALSE(RowsShown());

    EXPECT_EQ(Load(), PageSize) << "a retry pulls the page again";
    EXPECT_TRUE(RowsShown());
    EXPECT_FALSE(root->FindDescendant("empty")->IsActive());
    EXPECT_FALSE(list->Names().isEmpty());

    search = "no card is called this";
    // FindPage reads the search only when a page is pulled. Without clearing, the same rows could
    // be answered from pages of the former search.
    controller.Clear();
    EXPECT_EQ(Load(), 0);
    // The view is active even with no rows to show; the empty mark is what sets this state apart
    // from a filled list.
    EXPECT_TRUE(RowsShown());
    EXPECT_TRUE(root->FindDescendant("empty")->IsActive());
    Screenshot("lists/binder-empty");
}

} // namespace
} // namespace Vexlin::Testing
