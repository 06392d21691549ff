#pragma once

#include "engine/events/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/text/TimeSpan.h"
#include "ui/layout/data/LayoutModes.h"

#include <functional>
#include <optional>

namespace Vexlin {
class TransitionEnhanceable;
} // namespace Vexlin

namespace Vexlin::Customization {
struct ProfileCustomizationUpdatedEvent;
} // namespace Vexlin::Customization

namespace Vexlin::Profile {

class ProfileHeaderView;
class UserProfileCurrencyPanel;
struct ProfileDataUpdatedEvent;
struct ProfileHeaderUpdatedEvent;

/// The bar above the screens: the signed-in user's name and avatar, the running season and the coin and gem
/// counters. It follows the top section's display mode; while the bar is hidden, a counter or the season
/// that changes comes out, updates and goes back again. Coins open the earn-free-coins sheet, gems the
/// currency store, the avatar the more-options sheet.
class UserProfileBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How long until the next timed reward can be claimed: none when it can be claimed now, or there is
    /// none. Filled by the timed rewards; without them the coin sheet opens without a next claim time.
    static inline std::function<Task<std::optional<TimeSpan>>()> FetchTimeUntilNextClaim;

    /// The running season's block, filled by the seasons. Without it the bar's season block is left alone.
    struct ProgressionHeaderPort {
        /// Calls `changed` with the season's experience (none without a season) on every change of the
        /// running season, until `owner` ends.
        std::function<void(const Lifetime& owner, std::function<void(std::optional<int> accrued)> changed)>
            Subscribe;
        /// Draws the running season in the block.
        std::function<void(const Ref<SceneObject>& header)> Refresh;
    };
    static inline ProgressionHeaderPort ProgressionHeader;

    using Component::Component;

    DisplayMode CurrentDisplayMode() const { return currentDisplayMode; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshProfile();
    void RefreshCurrency(int amount, UserProfileCurrencyPanel& panel, bool interactable,
                         const Ref<TransitionEnhanceable>& peek, Routine& peekRoutine, int& displayed);
    Routine Peek(Ref<TransitionEnhanceable> peek, Ref<UserProfileCurrencyPanel> panel, int amount,
                 bool interactable);
    void HandleProgressionUpdated(std::optional<int> accrued);
    Routine PeekProgression();
    void RefreshProgressionHeader();
    void HandleDisplayModeChanged(DisplayMode mode);
    void StopPeeks();

    void HandleHeaderUpdated(const ProfileHeaderUpdatedEvent&) { RefreshProfile(); }
    void HandleDataUpdated(const ProfileDataUpdatedEvent&) { RefreshProfile(); }
    void HandleCustomizationUpdated(const Customization::ProfileCustomizationUpdatedEvent&) {
        RefreshProfile();
    }

    Task<> HandleCoinsClicked();
    void HandleGemsClicked();
    void HandleAvatarClicked();

    AUTHORED_REF(ProfileHeaderView, profileHeaderView);
    AUTHORED_REQUIRED(UserProfileCurrencyPanel, coinPanel);
    AUTHORED_REF(UserProfileCurrencyPanel, gemPanel);
    AUTHORED_REQUIRED(TransitionEnhanceable, hiddenExpansionEnahanceable);
    /// The season block that the bar draws; it is the one that comes out while the bar is hidden.
    AUTHORED_REF(SceneObject, progressionHeaderView);
    AUTHORED_REF(TransitionEnhanceable, hiddenProgessionEnahanceable);
    AUTHORED_REF(TransitionEnhanceable, hiddenCoinEnahanceable);
    AUTHORED_REF(TransitionEnhanceable, hiddenGemEnahanceable);
    AUTHORED(float, hiddenTransitionTime, 0.25F);
    AUTHORED(float, hiddenHoldTime, 2.5F);

    DisplayMode currentDisplayMode = DisplayMode::Full;
    Routine hiddenProgressionCoroutine;
    Routine hiddenCoinCoroutine;
    Routine hiddenGemCoroutine;
    int displayedCoinAmount = std::numeric_limits<int>::min();
    int displayedGemAmount = std::numeric_limits<int>::min();
    /// The experience of the season last drawn; none before the first, or without a season.
    std::optional<int> displayedProgression;
};

} // namespace Vexlin::Profile
