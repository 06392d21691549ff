#pragma once

#include "platform/sharing/ShareSheet.h"

#include <optional>

namespace Vexlin {

/// The share sheet on the desktop, which has no apps to share to. It offers the three social apps and
/// "other", and a choice copies the pictures into a folder of the user's pictures, whose path the app shows
/// with the text, and answers that the share was made. Declining answers that it was not.
class LocalShareSheet : public ShareSheet {
public:
    /// Where the shared pictures go.
    static constexpr auto SharesFolderName = "Vexlin shares";

    static LocalShareSheet& Instance();

    /// Shows the choice. Without one, every share is declined.
    std::function<void(const ShareRequest& request)> Show;
    /// Where the user's pictures are; tests choose a folder of their own.
    static inline QString picturesFolder;
    static QString PicturesFolder();

    void Open(ShareRequest request) override;
    /// The user picked an app, or "other" with an empty id. Answers the paths of the files sent, and ends the
    /// share as made.
    QStringList Choose(const QString& target);
    void Decline();

    bool IsOpen() const { return pending.has_value(); }
    const std::optional<ShareRequest>& Pending() const { return pending; }

private:
    void Finish(ShareResult result, const QString& target);

    std::optional<ShareRequest> pending;
};

} // namespace Vexlin
