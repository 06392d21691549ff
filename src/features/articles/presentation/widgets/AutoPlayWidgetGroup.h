#pragma once

#include "engine/events/Event.h"
#include "engine/events/Lifetime.h"

#include <vector>

namespace Vexlin::Articles {

/// What the auto-play group needs of a video of an article.
class IAutoPlayWidget {
public:
    virtual ~IAutoPlayWidget() = default;

    /// The widget, and whether it now plays.
    Event<IAutoPlayWidget*, bool> Playing;
    /// The widget, its place among the article's widgets, and whether it is in view.
    Event<IAutoPlayWidget*, int, bool> ReadyToPlay;

    virtual bool AutoPlay() = 0;
    virtual void AutoPause() = 0;
    virtual bool IsReadyToPlay() const = 0;
};

/// The videos of one article: at most one plays, and when none does the topmost one in view starts by
/// itself. A member leaves before it is destroyed.
class AutoPlayWidgetGroup : public LifetimeOwner {
public:
    ~AutoPlayWidgetGroup() { EndLifetime(); }

    void AddWidget(IAutoPlayWidget* widget);
    void RemoveWidget(IAutoPlayWidget* widget);
    /// Pauses every member that plays; a reward's celebration calls it.
    void Pause();

    bool Contains(const IAutoPlayWidget* widget) const;

private:
    struct Member {
        IAutoPlayWidget* widget = nullptr;
        bool playing = false;
    };
    struct Ready {
        IAutoPlayWidget* widget = nullptr;
        int siblingIndex = 0;
    };

    void OnReadyToPlay(IAutoPlayWidget* widget, int siblingIndex, bool isVisible);
    void OnPlaying(IAutoPlayWidget* widget, bool isPlaying);
    Member* Find(const IAutoPlayWidget* widget);

    std::vector<Ready> readyWidgets;
    std::vector<Member> widgets;
};

} // namespace Vexlin::Articles
