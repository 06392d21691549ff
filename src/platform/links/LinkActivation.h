#pragma once

#include "engine/events/Event.h"

#include <QString>

namespace Vexlin {

/// The system's side of deep links: the link the app was launched with, and the links of later launches on
/// the same data folder, which hand theirs to the running app and exit.
class LinkActivation {
public:
    /// Longer links are dropped unread.
    static constexpr qsizetype MaxLinkBytes = 64 * 1024;

    /// The link of this launch; may be empty.
    static QString AbsoluteUrl() { return absoluteUrl; }

    /// Gives `link` to the app that already runs on this data folder. False, and this launch takes the
    /// folder, when none does.
    static bool HandOverToRunningApp(const QString& dataFolder, const QString& link);

    /// Starts taking links from later launches, and keeps `launchLink` as this launch's.
    static void Listen(const QString& dataFolder, const QString& launchLink);
    static void StopListening();

    /// Raised on the main thread with each link that a later launch hands over.
    static inline Event<QString> Activated;

private:
    static QString ChannelName(const QString& dataFolder);

    static inline QString absoluteUrl;
};

} // namespace Vexlin
