#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace Vexlin::Bench {

/// A button that a collector taps on the way to a screen: the shown button of this term, or the text that
/// the term gives, under the shown item named `within` (the whole stage when empty).
struct TapTarget {
    QString term;
    QString within = {};
};

/// A screen that a collector opens by tapping through the app, and what it shows once its content has come.
struct Opening {
    /// As the benchmark's lines name it.
    QString name;
    /// The buttons tapped in turn: the last one opens the screen, the ones before it lead there.
    std::vector<TapTarget> taps;
    /// The screen's content shows: its list with its first items drawn, not its loading state nor an error.
    std::function<bool()> shown;
};

/// The store first, which the others are held against, then the screens of the social and the game
/// features, each opened from the navigation menu: trades, the feed (the trades' first tab), contests,
/// campaigns, the season's progression and settings.
const std::vector<Opening>& Openings();

/// Taps an opening's buttons in turn, each once the screen has settled and the button shows at rest, fully
/// opaque, with nothing over it that would take the tap, while nothing holds the navigation, as a collector
/// waits for a button to stop moving and to show clear of what covered it before tapping it.
class TapThrough {
public:
    void Begin(const Opening& opening);
    /// Taps the next button if it is ready, once a frame. True from the frame the last one was tapped in.
    bool Step(bool settled);
    /// The button that is being waited for, for a run that stalls.
    QString Awaited() const;
    /// From just before the last button was pressed, to now or to a given time.
    double SecondsSinceLastTap() const { return SecondsFromLastTapTo(std::chrono::steady_clock::now()); }
    double SecondsFromLastTapTo(std::chrono::steady_clock::time_point time) const {
        return std::chrono::duration<double>(time - lastTap).count();
    }

private:
    const Opening* opening = nullptr;
    std::size_t next = 0;
    std::optional<QPointF> lastPlace;
    int framesAtRest = 0;
    /// Why the button at rest would not take a tap yet, such as what lies over it; empty when nothing does.
    QString hindrance;
    std::chrono::steady_clock::time_point lastTap;
};

/// Finds the first frame that Qt draws with an opening's content, and when it was swapped. Qt draws between
/// the app's frames, and only when something changed: an answer taken between two frames can show the
/// content in a frame that is drawn and swapped before the end of the app's frame that would find it shown,
/// and a screen at rest draws nothing more. So the scene is looked at each time that it goes to be drawn,
/// on the main thread as Qt is about to copy it for the thread that draws, and the frame that copied the
/// content is timed as that thread swaps it.
class ContentFrame : public QObject {
public:
    explicit ContentFrame(QQuickWindow* window);

    /// Looks for the content of `opening` in the frames that go to be drawn from now on.
    void Watch(const Opening& opening);
    /// Whether a frame that went to be drawn showed the content.
    bool Shown() const { return stage.load() >= Stage::Shown; }
    /// When the first frame that showed the content was swapped; none until then.
    std::optional<std::chrono::steady_clock::time_point> Swapped() const;

private:
    /// Looking for the content; found as a frame went to be drawn; copied by that frame's sync, which the
    /// drawing thread then draws; swapped.
    enum class Stage { Off, Looking, Shown, Copied, Swapped };

    const Opening* watched = nullptr;
    std::atomic<Stage> stage = Stage::Off;
    /// On the clock of `std::chrono::steady_clock`, written by the drawing thread before the stage is
    /// swapped.
    std::atomic<std::chrono::steady_clock::rep> swappedAt = 0;
};

/// The shown items with names under `item`, indented by depth, for a run that stalls on a screen.
QString DescribeShown(QQuickItem* item);

} // namespace Vexlin::Bench
