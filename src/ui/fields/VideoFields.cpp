/*
 * Feeds video clips to a panel, or in two of the fields to a bare player when no panel is set. The
 * clip comes from a key table, from a web address in the value, or from the first group whose
 * flags hold. A key, null or empty text that yields no clip counts as success and leaves the
 * current video alone.
 */
#include "ui/fields/VideoFields.h"

#include "engine/media/VideoPlayer.h"
#include "engine/text/TypeName.h"
#include "ui/video/VideoPanel.h"

namespace Vexlin::Fields {

namespace {

/// The player reads local files as readily as web addresses; a server's address may only be the latter.
bool IsWebAddress(const QString& address) {
    // Strict parsing rejects a malformed address instead of repairing it. A plain file path fails
    // too, as it has neither a web scheme nor a host.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "https" || scheme == "http");
}

} // namespace

Ref<VideoPanel> VideoPanelPropertyField::GetVideoPanel() const {
    return videoPanel;
}

Ref<VideoPlayer> VideoPanelPropertyField::GetVideoPlayer() const {
    return videoPlayer;
}

void VideoPanelPropertyField::Cleanup() {
    if (videoPanel) {
        videoPanel->Cleanup();
    }
    PropertyField::Cleanup();
}

Task<TaskOutcome> VideoClipMapPropertyField::SetValue(Value value) {
    const QString key = value.ToString();
    const QHash<QString, QUrl>& map =
        lookup.Get([this] { return PairsOf<QUrl>(keyPairs, &KeyVideoClipPair::clip); });
    if (key.isEmpty() || !map.contains(key)) {
        return Done();
    }
    if (const Ref<VideoPanel> panel = GetVideoPanel()) {
        panel->SetClip(map.value(key), false);
    } else if (const Ref<VideoPlayer> player = GetVideoPlayer()) {
        player->SetClip(map.value(key));
    }
    return Done();
}

Task<TaskOutcome> VideoUrlPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        co_return TaskOutcome::Success();
    }
    if (!value.IsText()) {
        // Since typeid looks at the object itself, a subclass is reported under its own name.
        const QString warning = FullTypeName(typeid(*this)) + " could not get URL because value is invalid!";
        EngineLog::Warning(warning);
        co_return TaskOutcome::Failure(warning);
    }
    const QString address = value.ToString();
    if (address.isEmpty()) {
        co_return TaskOutcome::Success();
    }
    if (!IsWebAddress(address)) {
        co_return TaskOutcome::Failure(Warn("will not play [" + address + "]: it is no web address"));
    }
    // Only a panel will do here; a bare player is not used as a fallback.
    const Ref<VideoPanel> panel = GetVideoPanel();
    if (!panel) {
        co_return TaskOutcome::Failure(Label() + " has no video panel");
    }
    co_return co_await panel->LoadAsync(address, false);
}

// Keeps the authored order, which decides the winner when the flags of several groups hold.
QList<VideoClipSwapPropertyField::Group> VideoClipSwapPropertyField::Groups() const {
    QList<Group> read;
    for (const Ref<VideoClipSwapGroup>& group : groups) {
        read.append({group->value, group->comparisons.Items()});
    }
    return read;
}

void VideoClipSwapPropertyField::ApplyValue(const QUrl& clip) {
    // The panel takes precedence when both are set. This class does not descend from
    // VideoPanelPropertyField, so it repeats that choice on references of its own.
    if (videoPanel) {
        videoPanel->SetClip(clip, false);
    } else if (videoPlayer) {
        videoPlayer->SetClip(clip);
    }
}

} // namespace Vexlin::Fields
