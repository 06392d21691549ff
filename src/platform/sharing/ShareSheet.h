#pragma once

#include "engine/events/OwnedCallback.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace Vexlin {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };

/// What the user is asked to send to another app.
struct ShareRequest {
    struct Picture {
        QImage image;
        /// The name under which the receiving app gets it.
        QString fileName;
    };

    QList<Picture> pictures;
    /// Files sent as they are.
    QStringList files;
    /// Sends to this app alone; empty lets the user choose.
    QString targetPackage;
    QString text;
    QString subject;
    /// Called once, with the id of the app that received the share, which may be empty.
    OwnedCallback<ShareResult, const QString&> onResult;
};

/// The system's sheet that sends pictures and text to another app.
class ShareSheet {
public:
    /// The system's, for the whole run.
    static ShareSheet& System();

    virtual ~ShareSheet() = default;

    virtual void Open(ShareRequest request) = 0;
};

} // namespace Vexlin
