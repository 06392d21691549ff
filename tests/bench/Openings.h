#pragma once

#include <QElapsedTimer>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QQuickItem;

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
    /// From just before the last button was pressed.
    double SecondsSinceLastTap() const { return double(lastTap.nsecsElapsed()) / 1e9; }

private:
    const Opening* opening = nullptr;
    std::size_t next = 0;
    std::optional<QPointF> lastPlace;
    int framesAtRest = 0;
    /// Why the button at rest would not take a tap yet, such as what lies over it; empty when nothing does.
    QString hindrance;
    QElapsedTimer lastTap;
};

/// The shown items with names under `item`, indented by depth, for a run that stalls on a screen.
QString DescribeShown(QQuickItem* item);

} // namespace Vexlin::Bench
