/*
 * Declares a singleton whose public methods either show a sheet or return the blocks of one, with
 * matching parameter lists linking most pairs. A private SheetSettings value holds a sheet's
 * options; PopupData turns it into a ScenePopupData, which Open takes together with the blocks.
 * The report sheets take their state as arguments, the profile and then the chosen reasons, since
 * the class declares no field for either.
 */
#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/layout/hosting/ScenePopupData.h"
#include "ui/popups/sheets/GenericBottomSheetData.h"

#include <QSet>

namespace Vexlin {

/// Builds the app's standard bottom sheets: more options of the own profile, reporting and blocking another
/// user, the collection score, the online status and the ways to earn free coins. Each sheet is a scene popup
/// of the bottom-sheet scene, whose builder lays out the blocks made here.
class BottomSheetFactory : public MonoBehaviourSingleton<BottomSheetFactory> {
    Q_OBJECT
    QML_ELEMENT

public:
    // The numbers fall as the size in the name grows, 1188, 916, then 188, so sorting margins by
    // name gives the reverse order.
    static constexpr int MARGIN_XS = 1188;
    static constexpr int MARGIN_SM = 916;
    static constexpr int MARGIN_MD = 188;
    static constexpr int EarnFreeCoinsMargin = 1000;
    static constexpr float OPEN_TRANSITION_OVERRIDE_TIME = 0.15F;
    static constexpr int ReportNotesLimit = 256;
    static constexpr auto Url = "BottomSheetFactory/Canvas/Scripts";
    static constexpr auto ProfileAvatarsUrl = "ProfileAvatars/Canvas/Scripts"; // not a term

    /// The reasons to report a user, sent by name.
    enum class ReportUserReasons { image, bully, spam, scam, speech, other };
    // Makes the enumerator names readable at run time, so renaming an enumerator also changes the
    // text a lookup by name yields: speech gives "speech".
    Q_ENUM(ReportUserReasons)

    using ProfileData = std::shared_ptr<Profile::ProfileViewModel>;
    using Reasons = QSet<ReportUserReasons>;

    Task<> ShowMoreOptionsBottomSheetAsync();
    // Pairs by its parameters with GetReportUserOptionsData, whereas ShowReportUserOptions takes
    // the profile alone, as GetReportUserReasonToReportData does.
    void ShowReportBlockUserBottomSheet(ProfileData profileData, OwnedCallback<bool> onSuccess);
    void ShowReportUserOptions(ProfileData profileData);
    // The set holds a reason once however often it is inserted, and has no fixed order to rely on.
    void ShowReportUserAdditionalInfo(ProfileData profileData, Reasons reasonsSet);
    void ShowReportUserComplete();
    void ShowBlockUserComplete(ProfileData profileData);
    void ShowUnblockUserConfirmation(ProfileData profileData);
    void ShowCollectionScoreBottomSheet(double collectionScore, int collectibleCount,
                                        const QString& collectionPercentile);
    void ShowOnlineStatusBottomSheet(OwnedCallback<int> onComplete);
    /// The user's avatars, to choose one.
    void ShowProfileCustomizationBottomSheet();
    // An empty optional differs from a zero TimeSpan, so pass std::nullopt when there is no time
    // to give.
    void ShowEarnFreeCoinsBottomSheet(std::optional<TimeSpan> nextClaimableTime);

    // The blocks of each sheet.
    Task<BottomSheetBlocks> GetMoreOptionsDataAsync(CancellationToken cancellationToken);
    BottomSheetBlocks GetReportUserOptionsData(ProfileData profileData, OwnedCallback<bool> onSuccess);
    BottomSheetBlocks GetReportUserReasonToReportData(ProfileData profileData);
    BottomSheetBlocks GetReportUserTextInputData(ProfileData profileData, Reasons reasonsSet);
    BottomSheetBlocks GetReportUserCompleteData();
    BottomSheetBlocks GetBlockUserCompleteData(ProfileData profileData);
    BottomSheetBlocks GetUnblockUserConfirmationData(ProfileData profileData);
    BottomSheetBlocks GetCollectionScoreData(double collectionScore, int collectibleCount,
                                             const QString& collectionPercentile);
    BottomSheetBlocks GetOnlineStatusData(OwnedCallback<int> onComplete);
    BottomSheetBlocks GetEarnFreeCoinsData(std::optional<TimeSpan> nextClaimableTime);

private:
    // The defaults describe a plain sheet: setting only titleKey gives a minimum margin of 916, a
    // sheet that may close and shows its close button, no back button and an uncleared navigation
    // stack.
    struct SheetSettings {
        QString titleKey;
        int minMargin = MARGIN_SM;
        bool allowClose = true;
        bool showClose = true;
        bool showBack = false;
        bool clearNavigationStack = false;
        // Has three states: unset is distinct from an explicit false.
        std::optional<bool> keepActivePopupSettings;
    };

    static ScenePopupData PopupData(const SheetSettings& settings);
    static void Open(const ScenePopupData& data, const BottomSheetBlocks& blocks);
    static Task<> ClosePopup();
    Task<> ToggleBlock(ProfileData profileData, OwnedCallback<bool> onSuccess);
    // Passing std::nullopt as rightIcon means the row has none; the left icon is required.
    static GenericButtonData Row(const QString& term, const IconTokenData& leftIcon,
                                 std::optional<IconTokenData> rightIcon, OwnedCallback<> callback);

    AUTHORED(Vexlin::IconTokenData, forwardIcon);
    AUTHORED(Vexlin::IconTokenData, linkIcon);
    AUTHORED(Vexlin::IconTokenData, checkmarkIcon);
    AUTHORED(Vexlin::IconTokenData, profileIcon);
    AUTHORED(Vexlin::IconTokenData, mailIcon);
    AUTHORED(Vexlin::IconTokenData, bellIcon);
    AUTHORED(Vexlin::IconTokenData, settingsIcon);
    AUTHORED(Vexlin::IconTokenData, reportIcon);
    AUTHORED(Vexlin::IconTokenData, blockIcon);
    AUTHORED(Vexlin::IconTokenData, onlineStatusIcon);
    AUTHORED(Vexlin::IconTokenData, awayStatusIcon);
    AUTHORED(Vexlin::IconTokenData, invisibleStatusIcon);
    AUTHORED(Vexlin::IconTokenData, followingOnlyStatusIcon);
    AUTHORED(Vexlin::IconTokenData, playToEarnIcon);
    AUTHORED(Vexlin::IconTokenData, playIcon);
};

} // namespace Vexlin
