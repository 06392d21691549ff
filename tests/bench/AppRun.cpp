#include "tests/bench/AppRun.h"

#include "app/App.h"
#include "cards/views/CollectibleFactory.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/controls/PictureLayer.h"
#include "engine/objects/Engine.h"
#include "engine/tasks/PendingWork.h"
#include "engine/time/FrameLoop.h"
#include "features/collection/presentation/CollectionListController.h"
#include "features/guide/business/GuideManager.h"
#include "features/login/business/NorkaLoginManager.h"
#include "platform/http/HttpClient.h"
#include "tests/bench/CardTurn.h"
#include "tests/bench/FrameProbe.h"
#include "tests/bench/LiveObjects.h"
#include "tests/bench/Openings.h"
#include "tests/bench/Painting.h"
#include "tests/bench/ResidentParts.h"
#include "ui/layout/container/MiddleLayoutTemplateInitializer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/scroll/AutoScrollCell.h"
#include "ui/scroll/AutoScrollView.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSGNode>
#include <QTimer>
#include <private/qquickitem_p.h>

#include <cstdio>
#include <deque>
#include <map>
#include <vector>

namespace Vexlin::Bench {
namespace {

constexpr int UsageError = 2;
/// The local back end's demo account, which its seed data always has.
constexpr auto DemoUser = "DemoCollector";
constexpr auto DemoPassword = "Collect2026";
constexpr double StillSeconds = 10;
/// The home screen's arrival plays animations of its own (the splash fading, the spotlights coming in), after
/// which the screen is still.
constexpr int StillAfterMilliseconds = 3000;
/// A screen has settled once this many frames in a row have had no transfer under way.
constexpr int QuietFrames = 5;
/// How long after a frame's start the fling to and fro begins. A drag's moves come every 8 ms and the frames
/// every 16.7: begun 5 ms into a frame, each move of a drag falls between 2 ms and 13 ms into its own.
constexpr std::chrono::milliseconds FlingPhase{5};
constexpr int WarmUpRounds = 10;
constexpr int CardPatienceFrames = 600;
/// From this frame of the fling on, the cells goal lists the batches of the frame that drew the most for each
/// cell: the first frames show cells whose pictures are still on their way, which draw together.
constexpr std::size_t DescribedFrom = 20;
/// How long a tapped screen may take to offer its next button or to show its content, in frames.
constexpr int OpeningPatienceFrames = 1800;
/// The openings of each screen that are timed, after one round that warms them up.
constexpr int TimedOpenings = 5;
/// How many rounds at each end of the measured ones are held against each other.
constexpr int SampledRounds = 20;
/// Where the deployment keeps its pictures: "https://zezezuve.assets.vexlin.test/...".
constexpr auto PictureHost = ".assets.";

/// Whether a transfer is under way; pictures count only when asked for.
bool TransferUnderWay(bool countPictures) {
    const QStringList outstanding = PendingWork::Outstanding();
    return std::ranges::any_of(outstanding, [countPictures](const QString& work) {
        return work.startsWith(HttpClient::WorkLabel) && (countPictures || !work.contains(PictureHost));
    });
}

bool ShowsVisibleItem(const QQuickItem* root, const QString& objectName) {
    if (!root->isVisible()) {
        return false;
    }
    if (root->objectName() == objectName) {
        return true;
    }
    const QList<QQuickItem*> children = root->childItems();
    return std::ranges::any_of(children,
                               [&](const QQuickItem* child) { return ShowsVisibleItem(child, objectName); });
}

LayoutTemplateDataPtr CollectionScreen() {
    return LayoutDefinitions::GetLocalUserCollectionScreen({});
}

/// The first card of the screen, in reading order, where a thumb would tap it; none when no card shows.
std::optional<QPointF> FirstCard() {
    std::optional<QPointF> first;
    const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        if (item->objectName() == "CollectibleThumbnail") {
            const QPointF center = Middle(item);
            if (!first || std::pair(center.y(), center.x()) < std::pair(first->y(), first->x())) {
                first = center;
            }
        }
        for (QQuickItem* child : item->childItems()) {
            look(child);
        }
    };
    look(Engine::Stage());
    return first;
}

/// Counts the draw batches of each frame from the lines that Qt Quick's renderer writes about them when asked
/// to, keeps the lines that list each batch's nodes, and passes every other message on.
class BatchCount {
public:
    /// Before the window is made: the renderer reads what it is asked once, as it starts.
    static void Install() {
        qputenv("QSG_RENDERER_DEBUG", "render,build");
        previous = qInstallMessageHandler(&OnMessage);
        // The app keeps debug lines quiet, whatever its rules say later; the renderer's are among them.
        previousFilter = QLoggingCategory::installFilter(&Filter);
    }

    /// The batches drawn since it was last asked.
    static int Take() { return std::exchange(batches, 0); }
    /// The lines that listed the batches since it was last asked: a line for each batch, then one for each of
    /// its nodes.
    static QStringList TakeListing() { return std::exchange(listing, {}); }
    /// What the renderer rebuilt for each render since it was last asked, in its own words: "full" (the whole
    /// scene's lists and batches, which a node shown or hidden anywhere brings about), "renderlists",
    /// "partial", "batches" or "none".
    static QStringList TakeRebuilds() { return std::exchange(rebuilds, {}); }

private:
    static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // The debug lines of the default category are the renderer's: the app's own are quiet but for it.
        if (type != QtDebugMsg || context.category == nullptr || qstrcmp(context.category, "default") != 0) {
            if (previous != nullptr) {
                previous(type, context, message);
            }
            return;
        }
        if (message.startsWith(" - Batch") || message.startsWith("   - element")) {
            listing.append(message);
        }
        static const QRegularExpression rebuilt(R"(rebuild:\s*(\w+))");
        if (const QRegularExpressionMatch found = rebuilt.match(message); found.hasMatch()) {
            rebuilds.append(found.captured(1));
        }
        // "Rendering:" comes with a line for the opaque batches and one for the blended ones.
        static const QRegularExpression counted(R"(-> (?:Opaque|Alpha):\s+\d+\s+nodes in\s+(\d+)\s+batches)");
        for (const QRegularExpressionMatch& found : counted.globalMatch(message)) {
            batches += found.captured(1).toInt();
        }
    }

    static void Filter(QLoggingCategory* category) {
        if (previousFilter != nullptr) {
            previousFilter(category);
        }
        if (qstrcmp(category->categoryName(), "default") == 0) {
            category->setEnabled(QtDebugMsg, true);
        }
    }

    static inline QtMessageHandler previous = nullptr;
    static inline QLoggingCategory::CategoryFilter previousFilter = nullptr;
    static inline int batches = 0;
    static inline QStringList listing;
    static inline QStringList rebuilds;
};

/// An item as the batches' listing names it: its name, or else its type.
QString NameOf(const QQuickItem* item) {
    if (!item->objectName().isEmpty()) {
        return item->objectName();
    }
    static const QRegularExpression generated(R"(_QML(?:TYPE)?_\d+|^QQuick|^Vexlin::)");
    return QString(item->metaObject()->className()).remove(generated);
}

/// Each node that an item draws, with the item and the one that holds it; a picture that a layer draws is
/// named as its own.
void MapNodes(const QQuickItem* item, QHash<quintptr, QString>& items) {
    const QSGNode* paint = QQuickItemPrivate::get(item)->paintNode;
    if (const PictureLayer* const layer = paint ? nullptr : PictureLayer::Of(item)) {
        paint = layer->NodeOf(item);
    }
    if (paint) {
        const QString name =
            item->parentItem() ? NameOf(item->parentItem()) + '/' + NameOf(item) : NameOf(item);
        const std::function<void(const QSGNode*)> walk = [&](const QSGNode* node) {
            items.insert(quintptr(node), name);
            for (const QSGNode* child = node->firstChild(); child != nullptr; child = child->nextSibling()) {
                walk(child);
            }
        };
        walk(paint);
    }
    for (const QQuickItem* child : item->childItems()) {
        MapNodes(child, items);
    }
}

/// One frame's batches, each with the items that it draws, so that the part of a cell that takes a batch of
/// its own can be told.
QString DescribeBatches(const QStringList& listing) {
    QHash<quintptr, QString> items;
    MapNodes(Engine::Window()->contentItem(), items);
    static const QRegularExpression node(R"(node:\s*\w*\(\s*(0x[0-9a-f]+))");
    QStringList batches;
    for (const QString& line : listing) {
        if (line.startsWith(" - Batch")) {
            batches.append(QString());
        } else if (const QRegularExpressionMatch found = node.match(line);
                   found.hasMatch() && !batches.isEmpty()) {
            batches.last() += (batches.last().isEmpty() ? "" : ", ") +
                              items.value(found.captured(1).toULongLong(nullptr, 16), "?");
        }
    }
    QString described;
    for (int index = 0; index < batches.size(); ++index) {
        described += QString("  %1: %2\n").arg(index + 1).arg(batches[index]);
    }
    return described;
}

/// The cells of a grid of cards that show on the window, card or not.
int CellsShown() {
    const QRectF window(QPointF(), Engine::Window()->size());
    int cells = 0;
    const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0) {
            return;
        }
        if (qobject_cast<AutoScrollCell*>(item) != nullptr) {
            const QRectF place = item->mapRectToScene(item->boundingRect());
            cells += place.intersects(window) && place.width() > 0 ? 1 : 0;
            return;
        }
        for (QQuickItem* child : item->childItems()) {
            look(child);
        }
    };
    look(Engine::Stage());
    return cells;
}

/// What the cells of the collection's grids that lie in their viewports show: their own card, the card they
/// had before (waiting for their turn to build the next), or their stand-by look; and how many of their own
/// cards show their picture.
struct CardsInView {
    int own = 0;
    int earlier = 0;
    int standBy = 0;
    int pictured = 0;

    int Cells() const { return own + earlier + standBy; }
};

CardsInView LookAtCardsInView() {
    CardsInView seen;
    const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0) {
            return;
        }
        const auto* const cell = qobject_cast<AutoScrollCell*>(item);
        if (cell == nullptr) {
            for (QQuickItem* child : item->childItems()) {
                look(child);
            }
            return;
        }
        const Ref<SceneObject> object = SceneObject::Of(item);
        const auto grid = object->GetComponentInParent<AutoScrollView>();
        const auto list = object->GetComponentInParent<Collection::CollectionListController>();
        if (!grid || !grid->Viewport() || !list || !list->Helper() ||
            cell->Index() == AutoScrollCell::NoItem) {
            return;
        }
        QQuickItem* const viewport = grid->Viewport()->Item();
        const QRectF place = item->mapRectToScene(item->boundingRect());
        if (place.width() <= 0 || !place.intersects(viewport->mapRectToScene(viewport->boundingRect()))) {
            return;
        }
        const auto card = object->GetComponentInChildren<Collectibles::CollectibleController>();
        if (!card) {
            ++seen.standBy;
            return;
        }
        const Collection::CollectionHelper* const helper = list->Helper();
        if (!helper->GetCollectiblesWithIndex().contains(card) ||
            helper->GetIndexFromController(card) != cell->Index()) {
            ++seen.earlier;
            return;
        }
        ++seen.own;
        seen.pictured += card->LoadedSuccessfully() ? 1 : 0;
    };
    look(Engine::Stage());
    return seen;
}

double Median(std::vector<double>::const_iterator begin, std::vector<double>::const_iterator end) {
    std::vector<double> values(begin, end);
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Watches the running app, frame by frame, and does what its goal asks.
class Probe : public QObject {
public:
    Probe(QString goal, int count)
        : goal(std::move(goal)), count(count), frames(Engine::Window()), turn(frames),
          content(Engine::Window()) {
        FrameLoop::Ending.Add(this, [this] { OnFrameEnded(); });
        if (this->goal == "fling-to-and-fro") {
            FrameLoop::Started.Add(this, [this] { OnFrameStarted(); });
        }
        NavigationManager::FinishedNavigatingEvent.Add(this, [this] { ++navigationsFinished; });
        if (this->goal == "first-frame") {
            frames.firstFrame = [] { FrameProbe::Finish(); };
        }
        if (this->goal == "cells") {
            CountBatches();
        }
        if (this->goal == "shown") {
            CountCardsInView();
        }
    }

private:
    void OnFrameEnded() {
        // Past home, only the rounds and the opening of the collection wait for transfers; the still screen
        // is measured without the probe looking through the app's pending work every frame.
        if (!reachedHome || roundStep >= 0 || openingCollection || opening != OpeningPhase::Off) {
            // A screen's navigation ends before its tabs are built, and they ask the server for their content
            // once they are: its frames count as quiet from the end of its build.
            const bool building = MiddleLayoutTemplateInitializer::scenesLoading;
            quietFrames = building || TransferUnderWay(true) ? 0 : quietFrames + 1;
            answeredFrames = TransferUnderWay(false) ? 0 : answeredFrames + 1;
        }
        if (signInSent == false && goal == "sign-in" && NavigationManager::Instance() &&
            NavigationManager::Instance()->AnyValidSceneLoaded()) {
            signInSent = true;
            SignIn();
        }
        if (!reachedHome) {
            if (HomeIsUsable()) {
                reachedHome = true;
                OnHome();
            }
            return;
        }
        // Looking through the scene costs time, so not while frames are measured.
        const bool guideMayShow =
            roundStep >= 0 || openingCollection || flingDelay.isActive() || opening != OpeningPhase::Off;
        if (guideMayShow && DismissGuide()) {
            // The screen under it is measured once the guide has gone.
            quietFrames = 0;
            if (flingDelay.isActive()) {
                flingDelay.start();
            }
            return;
        }
        if (roundStep >= 0 && TappedScreenReady()) {
            NextRoundStep();
        }
        if (opening != OpeningPhase::Off) {
            NextOpeningStep();
        }
        if (openingCollection && Settled("the collection")) {
            OnCollectionSettled();
        }
    }

    /// Signs the demo collector in; a sign-in that fails ends the run at once, rather than leave it waiting
    /// for a home screen that will not come.
    Task<> SignIn() {
        if (!co_await Login::NorkaLoginManager::SigninNorkaAuth(DemoUser, DemoPassword)) {
            std::fputs("The sign-in failed\n", stderr);
            QCoreApplication::exit(EXIT_FAILURE);
        }
    }

    /// The home screen's list shows, the splash and the loading cover have gone, nothing holds navigation
    /// and the server has answered; pictures may still be on their way.
    bool HomeIsUsable() const {
        const QQuickItem* stage = Engine::Stage();
        const Ref<NavigationManager> navigation = NavigationManager::Instance();
        return navigation && !navigation->Navigating() && answeredFrames >= QuietFrames &&
               !NavigationManager::NavigationLocked() && ShowsVisibleItem(stage, "HomeList") &&
               !ShowsVisibleItem(stage, "SplashCanvas") && !ShowsVisibleItem(stage, "FullScreenLoading");
    }

    /// The navigation asked for last has finished, its screen has been built, and its first answers have
    /// come.
    bool ScreenSettled() const {
        const Ref<NavigationManager> navigation = NavigationManager::Instance();
        return navigation && !navigation->Navigating() && navigationsFinished >= navigationsAsked &&
               quietFrames >= QuietFrames;
    }

    /// Whether the screen has settled; ends the run once it has been waited for too long.
    bool Settled(const QString& screen) {
        return ScreenSettled() || Patient([&] { return screen + " to settle, with " + Unsettled(); });
    }

    /// What keeps the screen from settling, for a run that stalls.
    QString Unsettled() const {
        QStringList waits;
        const Ref<NavigationManager> navigation = NavigationManager::Instance();
        if (!navigation || navigation->Navigating()) {
            waits.append("a navigation under way");
        }
        if (navigationsFinished < navigationsAsked) {
            waits.append(QString("%1 of the navigations asked unfinished")
                             .arg(navigationsAsked - navigationsFinished));
        }
        if (MiddleLayoutTemplateInitializer::scenesLoading) {
            waits.append("its tabs being built");
        }
        QStringList transfers = PendingWork::Outstanding().filter(
            QRegularExpression("^" + QRegularExpression::escape(HttpClient::WorkLabel)));
        if (!transfers.isEmpty()) {
            waits.append("transfers under way: " + transfers.join(", "));
        }
        return waits.isEmpty() ? QString("nothing left but its quiet frames") : waits.join("; ");
    }

    void Navigate(const LayoutTemplateDataPtr& screen) {
        quietFrames = 0;
        framesWaiting = 0;
        ++navigationsAsked;
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, {.clearStack = true});
    }

    void OnHome() {
        FrameProbe::Report("home");
        if (goal == "home" || goal == "sign-in") {
            FrameProbe::Finish();
        } else if (goal == "still") {
            QTimer::singleShot(StillAfterMilliseconds, this, [this] { frames.WatchStill(StillSeconds); });
        } else if (goal == "rounds") {
            roundStep = 0;
        } else if (goal == "opening") {
            BeginOpening();
        } else if (goal == "fling" || goal == "fling-to-and-fro" || goal == "cells" || goal == "shown") {
            OpenCollection();
        } else if (goal == "turn") {
            turn.Start();
        }
    }

    /// While the grid is flung, the draw batches of each frame against the cells that it shows, the median
    /// of which is reported as "cell-batches", with the median batches a frame ("batches") and cells
    /// ("cells").
    void CountBatches() {
        connect(Engine::Window(), &QQuickWindow::frameSwapped, this, [this] {
            const int batches = BatchCount::Take();
            const QStringList listing = BatchCount::TakeListing();
            const QStringList rebuilt = BatchCount::TakeRebuilds();
            // The renderer lists the batches only as it makes them, which it did for the whole scene last in
            // the last full rebuild.
            if (!listing.isEmpty() && rebuilt.contains("full")) {
                lastFullListing = listing;
            }
            if (std::exchange(restFramePending, false)) {
                // The grid still, its pictures come: what a cell costs once it shows its card.
                const int shown = CellsShown();
                FrameProbe::Report("rest-batches", batches);
                FrameProbe::Report("rest-cells", shown);
                std::fprintf(
                    stderr,
                    "The %d batches over %d cells of the grid at rest before the fling, as the renderer "
                    "last made them all:\n%s",
                    batches, shown, qUtf8Printable(DescribeBatches(lastFullListing)));
                QTimer::singleShot(0, this, [this] { frames.Fling(FrameProbe::FlingSeconds); });
                return;
            }
            const int cells = flingDelay.isActive() || openingCollection ? 0 : CellsShown();
            if (cells > 0) {
                for (const QString& kind : rebuilt) {
                    ++rebuildKinds[kind];
                }
                if (batchSamples.size() >= DescribedFrom && double(batches) / cells > worstPerCell) {
                    worstPerCell = double(batches) / cells;
                    worstFrame =
                        QString("The %1 batches over %2 cells of the fling's frame that drew the most "
                                "for each cell, in the order drawn, opaque first:\n%3")
                            .arg(batches)
                            .arg(cells)
                            .arg(DescribeBatches(listing));
                }
                batchSamples.push_back(batches);
                cellSamples.push_back(cells);
                batchesPerCell.push_back(double(batches) / cells);
            }
        });
        frames.measured = [this] {
            FrameProbe::Report("cell-batches", Median(batchesPerCell.cbegin(), batchesPerCell.cend()));
            FrameProbe::Report("batches", Median(batchSamples.cbegin(), batchSamples.cend()));
            FrameProbe::Report("cells", Median(cellSamples.cbegin(), cellSamples.cend()));
            QStringList kinds;
            for (const auto& [kind, renders] : rebuildKinds) {
                kinds.append(QString("%1 %2").arg(kind).arg(renders));
            }
            std::fputs(qUtf8Printable(worstFrame), stderr);
            std::fprintf(stderr, "What the renderer rebuilt in the %zu frames of the fling: %s\n",
                         batchSamples.size(), qUtf8Printable(kinds.join(", ")));
        };
    }

    /// While the grid is flung, what its cells in view show at each frame shown, summed over the frames and
    /// reported as shares of the cells: "cards-own", "cards-earlier", "cards-stand-by" and "cards-pictured".
    void CountCardsInView() {
        connect(Engine::Window(), &QQuickWindow::frameSwapped, this, [this] {
            if (!flingDelay.isActive() && !openingCollection) {
                const CardsInView seen = LookAtCardsInView();
                cardsInView.own += seen.own;
                cardsInView.earlier += seen.earlier;
                cardsInView.standBy += seen.standBy;
                cardsInView.pictured += seen.pictured;
            }
        });
        frames.measured = [this] {
            const double cells = std::max(1, cardsInView.Cells());
            FrameProbe::Report("cards-own", cardsInView.own / cells);
            FrameProbe::Report("cards-earlier", cardsInView.earlier / cells);
            FrameProbe::Report("cards-stand-by", cardsInView.standBy / cells);
            FrameProbe::Report("cards-pictured", cardsInView.pictured / cells);
        };
    }

    /// What a frame of the fling draws, reported as "drawing" as it ends: the layers and textures drawn
    /// while it lasted, and what the window's items paint over its pixels in its last frame.
    void DescribeFlingDrawing() {
        LayerDraws::StartCounting();
        frames.measured = [] {
            FrameProbe::ReportText("drawing", DescribeDrawing(LayerDraws::StopCounting()) + "; " +
                                                  DescribePainting(Engine::Window()));
        };
    }

    /// Opens the collection as its tab does, and flings its grid once the first page has come and shows.
    void OpenCollection() {
        openingCollection = true;
        Navigate(CollectionScreen());
    }

    void OnCollectionSettled() {
        openingCollection = false;
        flingDelay.setSingleShot(true);
        flingDelay.setInterval(FrameProbe::SettleMilliseconds);
        connect(&flingDelay, &QTimer::timeout, this, [this] {
            if (goal == "cells") {
                // One frame of the grid at rest first.
                restFramePending = true;
                Engine::Window()->update();
                return;
            }
            if (goal == "fling") {
                DescribeFlingDrawing();
            }
            if (goal == "fling-to-and-fro") {
                flingAtFrameStart = true;
                return;
            }
            frames.Fling(FrameProbe::FlingSeconds, FrameProbe::FlingPath::Onward);
        });
        flingDelay.start();
    }

    /// Starts the fling to and fro a little after a frame has started. Its drags come 600 ms apart, 36
    /// refreshes of the screen, so every one of them meets the frames as the first does, each of its moves
    /// well inside a frame rather than by its edge. The grid's speed as it is let go follows how the moves
    /// fall into the frames, and with it how far it coasts and how many rows of cards it builds: started at
    /// any moment, one fling built cards as far as the 78th and another as far as the 105th.
    void OnFrameStarted() {
        if (std::exchange(flingAtFrameStart, false)) {
            QTimer::singleShot(FlingPhase, Qt::PreciseTimer, this, [this] {
                frames.Fling(FrameProbe::FlingSeconds, FrameProbe::FlingPath::ToAndFro);
            });
        }
    }

    /// Whether the screen that a round's step tapped its way to shows its content and has settled; the other
    /// steps' screens wait only to settle.
    bool TappedScreenReady() {
        if (tapping) {
            tapping = !tapper.Step(ScreenSettled());
            return Patient(tapper.Awaited());
        }
        if (awaited != nullptr && !awaited->shown()) {
            return Patient(awaited->name + "'s content");
        }
        return Settled(awaited != nullptr ? awaited->name : QString("the screen of step %1").arg(roundStep));
    }

    /// False while a screen is waited for; ends the run once it has been waited for too long.
    bool Patient(const QString& waitingFor) {
        return Patient([&] { return waitingFor; });
    }

    /// The same, for what is told only when the run ends: what keeps a screen from settling takes a look
    /// through the work under way.
    bool Patient(const std::function<QString()>& waitingFor) {
        if (++framesWaiting > OpeningPatienceFrames) {
            std::fprintf(stderr, "Waited %d frames for %s. The screen shows:\n%s", OpeningPatienceFrames,
                         qUtf8Printable(waitingFor()), qUtf8Printable(DescribeShown(Engine::Stage())));
            QCoreApplication::exit(EXIT_FAILURE);
        }
        return false;
    }

    /// Taps its way to a screen, whose content is then waited for.
    void TapTo(const Opening& screen) {
        quietFrames = 0;
        framesWaiting = 0;
        awaited = &screen;
        tapper.Begin(screen);
        tapping = true;
    }

    /// The nodes of the window's scene graph, from its root: the items shown and their pictures, texts and
    /// boxes.
    static int DrawnNodes() {
        const QSGNode* root = QQuickItemPrivate::get(Engine::Window()->contentItem())->itemNode();
        while (root != nullptr && root->parent() != nullptr) {
            root = root->parent();
        }
        const std::function<int(const QSGNode*)> count = [&count](const QSGNode* node) {
            int nodes = 1;
            for (const QSGNode* child = node->firstChild(); child != nullptr; child = child->nextSibling()) {
                nodes += count(child);
            }
            return nodes;
        };
        return root != nullptr ? count(root) : 0;
    }

    /// A pool of loading overlays keeps, up to its bound, as many as were ever out at once: one more area
    /// that loads beside the others, as a slow answer lets happen, makes one that stays for good. Filled to
    /// the bound before the first count, with as many shown and hidden again at once, the pools make no more
    /// afterwards but in place of one that is never given back.
    static void FillLoadingOverlayPools() {
        const Ref<LoadingManager> manager = LoadingManager::Instance();
        if (!manager) {
            return;
        }
        for (const LoadingScreenType type :
             {LoadingScreenType::Default, LoadingScreenType::Dynamic, LoadingScreenType::Texture,
              LoadingScreenType::Universal, LoadingScreenType::DefaultNoOverlay}) {
            std::vector<Ref<SceneObject>> shown;
            for (int count = 0; count < LoadingManager::MaxTargetedLoadScreenPoolCount; ++count) {
                shown.push_back(manager->ShowTargetedLoadingScreen(manager->Object(), type));
            }
            for (const Ref<SceneObject>& overlay : shown) {
                manager->HideTargetedLoadingScreen(overlay, type);
            }
        }
    }

    /// One round is the store, the collection, its first card's detail, trades, the feed, contests,
    /// campaigns, the season's progression, settings and home, each opened as a user would: the first two and
    /// home by their tabs, the card with a tap, the others by tapping their entries in the menu.
    void NextRoundStep() {
        const int tappedScreens = int(Openings().size()) - 1;
        const int StepsARound = 4 + tappedScreens;
        const int round = roundStep / StepsARound;
        const int step = roundStep % StepsARound;
        if (step == 0 && !collected) {
            std::fprintf(stderr, "Round %d: resident %.1f MB: %s; nodes drawn %d\n", round,
                         FrameProbe::ResidentBytes() / (1024.0 * 1024.0),
                         qUtf8Printable(ResidentParts::Describe()), DrawnNodes());
        }
        if (step == 0 && round == WarmUpRounds && !collected) {
            FillLoadingOverlayPools();
        }
        if (step == 0 && round >= WarmUpRounds && !collected) {
            residentSamples.push_back(FrameProbe::ResidentBytes());
            // Objects that only the script engine's garbage still holds are not live: they are counted a
            // frame after a collection, in which the objects that it let go are deleted.
            Engine::Qml()->collectGarbage();
            collected = true;
            return;
        }
        if (step == 0 && collected) {
            collected = false;
            objectSamples.push_back(double(LiveObjects::Count()));
            KeepTypes(LiveObjects::CountByType());
        }
        if (step == 0 && round == WarmUpRounds + count) {
            // Caches and the heap breathe from round to round: the first rounds are held against the last.
            const auto span = std::min<std::ptrdiff_t>(SampledRounds, std::ssize(residentSamples));
            FrameProbe::Report("resident-before",
                               Median(residentSamples.begin(), residentSamples.begin() + span));
            FrameProbe::Report("resident-after", Median(residentSamples.end() - span, residentSamples.end()));
            FrameProbe::Report("objects-before", Median(objectSamples.begin(), objectSamples.begin() + span));
            FrameProbe::Report("objects-after", Median(objectSamples.end() - span, objectSamples.end()));
            ReportChangedTypes(span);
            roundStep = -1;
            FrameProbe::Finish();
            return;
        }
        if (step == 2 && !FirstCard()) {
            // The grid lays out its cells a few frames after the first page has come.
            if (++framesWithoutCard > CardPatienceFrames) {
                std::fputs("The collection shows no card to open.\n", stderr);
                QCoreApplication::exit(EXIT_FAILURE);
            }
            return;
        }
        framesWithoutCard = 0;
        ++roundStep;
        awaited = nullptr;
        if (step == 0) {
            Navigate(LayoutDefinitions::GetStoreScreen());
        } else if (step == 1) {
            Navigate(CollectionScreen());
        } else if (step == 2) {
            OpenFirstCard();
        } else if (step < StepsARound - 1) {
            TapTo(Openings()[step - 2]);
        } else {
            Navigate(LayoutDefinitions::GetHomeScreen());
        }
    }

    /// Opens the store and each tapped screen from home in turn, a round of each to warm them up and then
    /// a few more, timing each from its last tap to the first frame that shows its content.
    void BeginOpening() {
        openingSeconds.assign(Openings().size(), {});
        const auto mark = [this](double OpeningSteps::* step) {
            if (opening == OpeningPhase::Showing || opening == OpeningPhase::Drawing ||
                opening == OpeningPhase::Settling) {
                double& seconds = steps.*step;
                seconds = seconds < 0 ? tapper.SecondsSinceLastTap() : seconds;
            }
        };
        NavigationManager::BeginNavigatingEvent.Add(this, [mark] { mark(&OpeningSteps::began); });
        NavigationManager::NavigationInTheMiddleEvent.Add(this, [mark] { mark(&OpeningSteps::halfway); });
        opening = OpeningPhase::Home;
    }

    /// Writes on standard error what the opening of a screen was made of, in milliseconds from its last tap.
    void DescribeOpening(const Opening& screen) const {
        const auto at = [](double seconds) {
            return seconds < 0 ? QString("-") : QString::number(seconds * 1000, 'f', 0);
        };
        std::fprintf(stderr,
                     "Opened %s in %s ms: the navigation began at %s and was halfway at %s; answers were "
                     "awaited from %s to %s\n",
                     qUtf8Printable(screen.name), qUtf8Printable(at(openingSeconds[openingIndex].back())),
                     qUtf8Printable(at(steps.began)), qUtf8Printable(at(steps.halfway)),
                     qUtf8Printable(at(steps.firstAnswer)), qUtf8Printable(at(steps.lastAnswer)));
    }

    /// Each phase of an opening waits for something, and ends the run once it has waited for too long.
    void NextOpeningStep() {
        const Opening& screen = Openings()[openingIndex];
        const auto patient = [&](const QString& phase, const std::function<QString()>& waitingFor) {
            return Patient(
                [&] { return QString("%1, in the opening of %2 %3").arg(waitingFor(), screen.name, phase); });
        };
        switch (opening) {
        case OpeningPhase::Home:
            if (ScreenSettled()) {
                TapTo(screen);
                steps = {};
                opening = OpeningPhase::Tapping;
            } else {
                patient("before its first tap", [&] { return "home to settle, with " + Unsettled(); });
            }
            break;
        case OpeningPhase::Tapping:
            if (tapper.Step(ScreenSettled())) {
                tapping = false;
                framesWaiting = 0;
                content.Watch(screen);
                opening = OpeningPhase::Showing;
            } else {
                patient("as it taps through", [&] { return "the button " + tapper.Awaited(); });
            }
            break;
        case OpeningPhase::Showing:
            if (TransferUnderWay(false)) {
                const double seconds = tapper.SecondsSinceLastTap();
                steps.firstAnswer = steps.firstAnswer < 0 ? seconds : steps.firstAnswer;
                steps.lastAnswer = seconds;
            }
            if (content.Shown()) {
                framesWaiting = 0;
                opening = OpeningPhase::Drawing;
            } else {
                patient("after its last tap", [] { return QString("its content"); });
            }
            break;
        case OpeningPhase::Drawing:
            // The frame may have been swapped already, before the end of this frame or of the one before.
            if (const auto swapped = content.Swapped()) {
                openingSeconds[openingIndex].push_back(tapper.SecondsFromLastTapTo(*swapped));
                framesWaiting = 0;
                opening = OpeningPhase::Settling;
            } else {
                patient("once its content showed",
                        [] { return QString("the frame that draws its content to be swapped"); });
            }
            break;
        case OpeningPhase::Settling:
            if (ScreenSettled()) {
                DescribeOpening(screen);
                NextOpening();
            } else {
                patient("once its content was drawn", [&] { return "it to settle, with " + Unsettled(); });
            }
            break;
        case OpeningPhase::Off:
            break;
        }
    }

    /// Goes home for the next screen, or reports each screen's times once every round is done: the first,
    /// and the median of the timed ones ("open-NAME", in seconds).
    void NextOpening() {
        if (++openingIndex == int(Openings().size())) {
            openingIndex = 0;
            ++openingRound;
        }
        if (openingRound > TimedOpenings) {
            for (std::size_t index = 0; index < Openings().size(); ++index) {
                const std::vector<double>& seconds = openingSeconds[index];
                const QByteArray name = Openings()[index].name.toUtf8();
                FrameProbe::Report(QByteArray("open-first-" + name).constData(), seconds.front());
                FrameProbe::Report(QByteArray("open-" + name).constData(),
                                   Median(seconds.cbegin() + 1, seconds.cend()));
            }
            opening = OpeningPhase::Off;
            FrameProbe::Finish();
            return;
        }
        Navigate(LayoutDefinitions::GetHomeScreen());
        opening = OpeningPhase::Home;
    }

    /// Writes on standard error how the live objects of each type changed from the round that gave the first
    /// median to the one that gave the last, the types that changed most first.
    void ReportChangedTypes(std::ptrdiff_t span) const {
        const auto medianRound = [this](std::ptrdiff_t from, std::ptrdiff_t to) {
            const double median = Median(objectSamples.begin() + from, objectSamples.begin() + to);
            return std::find(objectSamples.begin() + from, objectSamples.begin() + to, median) -
                   objectSamples.begin();
        };
        const std::ptrdiff_t last = std::ssize(objectSamples);
        std::map<QByteArray, long> change =
            lastTypes[medianRound(last - span, last) - (last - std::ssize(lastTypes))];
        for (const auto& [type, before] : firstTypes[medianRound(0, span)]) {
            change[type] -= before;
        }
        std::vector<std::pair<long, QByteArray>> changed;
        for (const auto& [type, difference] : change) {
            if (difference != 0) {
                changed.emplace_back(difference, type);
            }
        }
        std::ranges::sort(changed, std::greater{}, [](const auto& entry) { return std::abs(entry.first); });
        for (const auto& [difference, type] : changed) {
            std::fprintf(stderr, "Live objects of %s from the first rounds to the last: %+ld\n",
                         type.constData(), difference);
        }
    }

    /// Keeps the counts by type of the rounds that the first and the last medians are taken from, and no
    /// others: a map for every round would grow the memory that the rounds measure.
    void KeepTypes(std::map<QByteArray, long> types) {
        if (std::ssize(firstTypes) < SampledRounds) {
            firstTypes.push_back(types);
        }
        lastTypes.push_back(std::move(types));
        if (std::ssize(lastTypes) > SampledRounds) {
            lastTypes.pop_front();
        }
    }

    void OpenFirstCard() {
        quietFrames = 0;
        framesWaiting = 0;
        ++navigationsAsked;
        FrameProbe::Click(Engine::Window(), *FirstCard());
    }

    QString goal;
    int count;
    FrameProbe frames;
    CardTurn turn;
    /// The first frame drawn with the content of the screen being opened.
    ContentFrame content;
    /// From the collection's first page to the fling, which a guide that shows meanwhile puts off.
    QTimer flingDelay;
    /// The fling to and fro waits for the next frame's start.
    bool flingAtFrameStart = false;
    /// For each frame of the fling when counting its draw batches: the batches, the cells shown, and the one
    /// over the other.
    std::vector<double> batchSamples;
    std::vector<double> cellSamples;
    std::vector<double> batchesPerCell;
    /// The listing of the frame that drew the most batches for each cell, and how many that was.
    QString worstFrame;
    double worstPerCell = 0;
    /// Whether the next frame is the grid at rest before the fling, whose batches are counted apart.
    bool restFramePending = false;
    /// The batches that the renderer listed in its last full rebuild.
    QStringList lastFullListing;
    /// What the cells in view showed over the frames of the fling.
    CardsInView cardsInView;
    /// The renders of the fling by what the renderer rebuilt for them.
    std::map<QString, int> rebuildKinds;
    bool signInSent = false;
    bool reachedHome = false;
    bool openingCollection = false;
    int navigationsAsked = 0;
    int navigationsFinished = 0;
    int quietFrames = 0;
    /// Frames in a row without a transfer under way, or with pictures alone.
    int answeredFrames = 0;
    int framesWithoutCard = 0;
    /// Whether this round's memory has been sampled and the script engine's garbage collected, so that its
    /// objects are counted next.
    bool collected = false;
    /// The resident memory and the live objects at the start of each round after the warm-up.
    std::vector<double> residentSamples;
    std::vector<double> objectSamples;
    /// The live objects by type at the first rounds sampled and at the last ones.
    std::vector<std::map<QByteArray, long>> firstTypes;
    std::deque<std::map<QByteArray, long>> lastTypes;
    /// The next navigation of the rounds, counted from the first; -1 when not going round.
    int roundStep = -1;
    /// Taps through to a screen, and the screen whose content is waited for; null for one that is only
    /// waited for to settle.
    TapThrough tapper;
    bool tapping = false;
    const Opening* awaited = nullptr;
    /// Frames spent waiting for the screen that was tapped to.
    int framesWaiting = 0;

    /// Where the timing of the screens' openings is: at home, tapping through to a screen, waiting for its
    /// content, for the frame that draws it, and for it to settle before going home.
    enum class OpeningPhase { Off, Home, Tapping, Showing, Drawing, Settling };
    OpeningPhase opening = OpeningPhase::Off;
    int openingIndex = 0;
    int openingRound = 0;
    /// For each screen, the seconds from its last tap to its content drawn, the warm-up's first.
    std::vector<std::vector<double>> openingSeconds;
    /// When the navigation of the screen being opened began and was halfway (the old screen gone), and the
    /// first and the last frame that awaited an answer before its content showed, in seconds from
    /// its last tap; negative for what has not happened.
    struct OpeningSteps {
        double began = -1;
        double halfway = -1;
        double firstAnswer = -1;
        double lastAnswer = -1;
    };
    OpeningSteps steps;
};

} // namespace

QQuickItem* Shown(QQuickItem* item, const QString& objectName) {
    if (item == nullptr || !item->isVisible()) {
        return nullptr;
    }
    if (item->objectName() == objectName) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = Shown(child, objectName)) {
            return found;
        }
    }
    return nullptr;
}

QPointF Middle(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width(), item->height()) / 2);
}

namespace {

bool PressShown(const char* tooltip) {
    QQuickItem* button = Shown(Shown(Engine::Stage(), tooltip), "TooltipClose");
    if (button == nullptr) {
        return false;
    }
    FrameProbe::Click(Engine::Window(), Middle(button));
    return true;
}

} // namespace

bool DismissGuide() {
    return PressShown("GuideTooltip");
}

bool DismissGuideTip() {
    const auto guides = Guide::GuideManager::Instance();
    return guides && guides->InProgress() && PressShown("TrackerTooltip");
}

int RunApp(int argc, char** argv, const QStringList& arguments) {
    const QString goal = arguments.value(0);
    const bool counts = goal == "rounds";
    const int count = counts ? arguments.value(1).toInt() : 0;
    const QStringList folders = arguments.mid(counts ? 2 : 1);
    static const QStringList goals{"first-frame", "sign-in", "home",  "still", "rounds",          "opening",
                                   "fling",       "cells",   "shown", "turn",  "fling-to-and-fro"};
    if (!goals.contains(goal) || folders.size() != 2) {
        std::fputs(
            "Usage: vexlin-bench app "
            "first-frame|sign-in|home|still|opening|fling|fling-to-and-fro|cells|shown|turn|rounds COUNT "
            "DATA_FOLDER "
            "SETTINGS\n",
            stderr);
        return UsageError;
    }

    // Only the rounds count objects; the other goals time the app, which the hooks would slow.
    if (counts) {
        LiveObjects::Install();
    }
    // Only the cells goal counts draw batches: the renderer's lines would slow a fling that is timed.
    if (goal == "cells") {
        BatchCount::Install();
    }
    // As the app draws; the cells goal on the main thread, where the renderer's lines about each frame's
    // batches arrive in the frame that drew them, and its nodes can be read while it is not drawing.
    Engine::PrepareProcess(goal == "cells" ? Engine::RenderLoop::Basic : Engine::RenderLoop::Threaded);
    const QGuiApplication application(argc, argv);
    App app(LaunchOptions{.dataFolder = folders[0], .settingsFile = folders[1]});
    if (goal == "sign-in") {
        // Straight to the sign-in, past the first-time pages.
        NorkaPlayerPrefs::FtueCompleted.SetValue(true);
    }
    Engine engine;
    const Probe probe(goal, count);
    app.Boot();
    return engine.Run();
}

} // namespace Vexlin::Bench
