#include "tests/bench/Openings.h"

#include "core/localization/I2Loc.h"
#include "engine/geometry/Canvas.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/objects/Engine.h"
#include "tests/bench/AppRun.h"
#include "tests/bench/FrameProbe.h"
#include "tests/support/app/Sight.h"
#include "ui/navigation/NavigationManager.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Vexlin::Bench {
namespace {

/// A button is at rest once it has kept its place for this many frames.
constexpr int RestFrames = 3;
constexpr double Opaque = 0.99;
constexpr auto Menu = "NavMenu/MENU";
constexpr auto MenuPanel = "NavMenuPanel";

/// The opacity that an item is drawn with, its ancestors' included.
double DrawnOpacity(const QQuickItem* item) {
    double opacity = 1;
    for (; item != nullptr; item = item->parentItem()) {
        opacity *= item->opacity();
    }
    return opacity;
}

/// Whether an item is drawn on the window: shown, on canvases that are drawn, not wholly transparent and not
/// wholly outside the window. A screen that another covers keeps its items shown, on a canvas not drawn.
bool Drawn(QQuickItem* item) {
    if (item == nullptr || !item->isVisible() || !Canvas::IsShown(item) || DrawnOpacity(item) <= 0) {
        return false;
    }
    // An item that only holds others, without a size of its own, is where its children are.
    const QRectF place = item->mapRectToScene(item->boundingRect());
    return place.isEmpty() || place.intersects(QRectF(QPointF(), Engine::Window()->size()));
}

/// The drawn items of this name at or under `item`, found depth first.
QList<QQuickItem*> DrawnItems(QQuickItem* item, const QString& objectName) {
    QList<QQuickItem*> found;
    const std::function<void(QQuickItem*)> look = [&](QQuickItem* under) {
        if (!under->isVisible()) {
            return;
        }
        if (under->objectName() == objectName && Drawn(under)) {
            found.append(under);
        }
        for (QQuickItem* child : under->childItems()) {
            look(child);
        }
    };
    look(item);
    return found;
}

/// Whether an item named `objectName` is drawn under a drawn item named `within`.
bool ShowsIn(const QString& within, const QString& objectName) {
    const QList<QQuickItem*> containers = DrawnItems(Engine::Stage(), within);
    return std::ranges::any_of(
        containers, [&](QQuickItem* container) { return !DrawnItems(container, objectName).isEmpty(); });
}

/// The shown button of this term under `root`, or else the shown item that reads the term's text, such as
/// a tab's title.
QQuickItem* Button(QQuickItem* root, const QString& term) {
    const QString text = I2Loc::Get(term);
    QQuickItem* reading = nullptr;
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item == nullptr || !item->isVisible()) {
            continue;
        }
        if (item->property("term").toString() == term) {
            return item;
        }
        if (reading == nullptr && !text.isEmpty() && item->property("text").toString() == text) {
            reading = item;
        }
        pending += item->childItems();
    }
    return reading;
}

/// A screen reached from the navigation menu's entry of this term.
std::vector<TapTarget> FromMenu(const QString& entry) {
    return {{Menu}, {entry, MenuPanel}};
}

} // namespace

const std::vector<Opening>& Openings() {
    static const std::vector<Opening> openings{
        {"store", FromMenu("NavMenu/STORE"), [] { return ShowsIn("StoreFront", "ProductTemplate0"); }},
        {"trades", FromMenu("NavMenu/TRADE"), [] { return ShowsIn("TradeList", "TradeRow"); }},
        {"feed",
         {{Menu}, {"NavMenu/TRADE", MenuPanel}, {"NavMenu/FEED", "TabBar"}},
         [] { return ShowsIn("FeedPosts", "PostText"); }},
        {"contests", FromMenu("NavMenu/CONTESTS"),
         [] { return ShowsIn("UpcomingContests", "ContestTitleText"); }},
        {"campaigns", FromMenu("NavMenu/CAMPAIGNS"),
         [] { return ShowsIn("CampaignHubList", "CampaignName"); }},
        {"progression", FromMenu("NavMenu/PROGRESSION"),
         [] { return ShowsIn("SeasonLevels", "LevelNumber"); }},
        {"settings", FromMenu("NavMenu/SETTINGS"),
         [] { return ShowsIn("SettingsList", "OnDeviceNotifications"); }},
    };
    return openings;
}

void TapThrough::Begin(const Opening& opening) {
    this->opening = &opening;
    next = 0;
    lastPlace.reset();
    framesAtRest = 0;
    hindrance.clear();
}

bool TapThrough::Step(bool settled) {
    if (opening == nullptr || next >= opening->taps.size()) {
        return true;
    }
    hindrance.clear();
    if (!settled || NavigationManager::NavigationLocked()) {
        framesAtRest = 0;
        return false;
    }
    const TapTarget& target = opening->taps[next];
    QQuickItem* root =
        target.within.isEmpty() ? Engine::Stage() : DrawnItems(Engine::Stage(), target.within).value(0);
    QQuickItem* button = root != nullptr ? Button(root, target.term) : nullptr;
    if (!Drawn(button) || DrawnOpacity(button) < Opaque) {
        framesAtRest = 0;
        lastPlace.reset();
        return false;
    }
    // Where a finger lands on it: the middle of what shows of it.
    const QPointF place = ScreenSpace::ToWindow(Testing::Sight::VisibleRect(button).Center());
    framesAtRest = lastPlace == place ? framesAtRest + 1 : 0;
    lastPlace = place;
    if (framesAtRest < RestFrames) {
        return false;
    }
    // A button that shows may still not take the tap. A full-screen transition takes the pointer wherever it
    // lies until it has gone, the curtain's fade over the whole window to its last frame: a tap as the new
    // screen already shows through it would be lost.
    hindrance = Testing::Sight::WhyNotTappable(button);
    if (!hindrance.isEmpty()) {
        return false;
    }
    ++next;
    if (next == opening->taps.size()) {
        lastTap = std::chrono::steady_clock::now();
    }
    FrameProbe::Click(Engine::Window(), place);
    lastPlace.reset();
    framesAtRest = 0;
    return next == opening->taps.size();
}

QString TapThrough::Awaited() const {
    if (opening == nullptr || next >= opening->taps.size()) {
        return {};
    }
    const TapTarget& target = opening->taps[next];
    const QString button = target.within.isEmpty() ? target.term : target.term + " in " + target.within;
    return hindrance.isEmpty() ? button : button + ", which " + hindrance;
}

ContentFrame::ContentFrame(QQuickWindow* window) {
    // Qt's threaded loop polishes the scene on the main thread and tells of it just before it hands the
    // scene to the thread that draws, which copies it while the main thread waits: what shows then is what
    // that frame draws.
    connect(
        window, &QQuickWindow::afterAnimating, this,
        [this] {
            if (stage == Stage::Looking && watched->shown()) {
                stage = Stage::Shown;
            }
        },
        Qt::DirectConnection);
    // On the thread that draws. A frame that it draws of its own, without a sync, holds nothing new.
    connect(
        window, &QQuickWindow::afterSynchronizing, this,
        [this] {
            Stage shown = Stage::Shown;
            stage.compare_exchange_strong(shown, Stage::Copied);
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (stage == Stage::Copied) {
                swappedAt = std::chrono::steady_clock::now().time_since_epoch().count();
                stage = Stage::Swapped;
            }
        },
        Qt::DirectConnection);
}

void ContentFrame::Watch(const Opening& opening) {
    watched = &opening;
    stage = Stage::Looking;
}

std::optional<std::chrono::steady_clock::time_point> ContentFrame::Swapped() const {
    if (stage != Stage::Swapped) {
        return std::nullopt;
    }
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(swappedAt.load()));
}

QString DescribeShown(QQuickItem* item) {
    QString description;
    const std::function<void(QQuickItem*, int)> describe = [&](QQuickItem* shown, int depth) {
        if (shown == nullptr || !shown->isVisible() || !Canvas::IsShown(shown)) {
            return;
        }
        const bool named = !shown->objectName().isEmpty();
        if (named) {
            description += QString(depth * 2, ' ') + shown->objectName() + '\n';
        }
        for (QQuickItem* child : shown->childItems()) {
            describe(child, depth + (named ? 1 : 0));
        }
    };
    describe(item, 0);
    return description;
}

} // namespace Vexlin::Bench
