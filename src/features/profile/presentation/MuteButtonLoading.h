#pragma once

#include "engine/objects/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <optional>

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The mute button on another collector's page: once the state is known it says what a press does, and
/// while the state is asked it cannot be pressed and waits under a small loading mark.
class MuteButtonLoading {
public:
    /// `muted` is none while the state is asked. The terms are the button's words for each state.
    void Show(std::optional<bool> muted, const Ref<Button>& button, const Ref<TextItem>& text,
              const QString& muteTerm, const QString& unmuteTerm);
    /// Takes the loading mark away.
    void Hide();

    /// Whether the own profile mutes this collector's timeline; none when there is no one to ask about, no
    /// timeline to ask, or no answer for this token.
    static Task<std::optional<bool>> FetchMuted(QString profileId, CancellationToken token);

private:
    Ref<SceneObject> overlay;
};

} // namespace Vexlin::Profile
