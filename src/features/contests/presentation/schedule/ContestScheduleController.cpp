/*
 * Shows the games of a contest, as a list on the schedule screen and as a strip that scrolls from
 * game to game. GameTimeFormat builds the start texts from a UTC time, and the row classes add
 * teams, state toggles and scores, each extending the UpdateView of the class before it. The
 * controller picks one of three requests by what Initialize was given and hands the games to the
 * list. The strip keeps its own copy of the games and its current index, which its scroll
 * callbacks read, so both have to match the cells at all times.
 */
#include "features/contests/presentation/schedule/ContestScheduleController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "core/network/ServiceLocator.h"
#include "core/time/TimeZoneInfoHelper.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/RectTransform.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "features/contests/data/ContestsService.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/widgets/images/ImageView.h"

#include <QQuickItem>

#include <QUrl>
#include <cmath>

namespace Vexlin::Contests {
namespace {

/// The backslash-n of an authored template as a line break.
QString WithLineBreaks(QString text) {
    return text.replace("\\n", "\n");
}

// Guards patterns that are used without a lookup: a missing placeholder would silently drop a
// score.
bool Holds(const QString& text, std::initializer_list<const char*> placeholders) {
    for (const char* placeholder : placeholders) {
        if (!text.contains(placeholder)) {
            return false;
        }
    }
    return true;
}

void Toggle(const AuthoredRef<Fields::ObjectTogglePropertyField>& toggle, bool on) {
    if (toggle) {
        toggle->SetValue(on);
    }
}

} // namespace

// Start texts.

QString GameTimeFormat::Ordinal(int number) {
    if (number < 1) {
        return QString::number(number);
    }
    // 11, 12 and 13 keep "th" in every hundred, hence the test on the last two digits: 21 gives
    // "21st", but 11 and 111 give "11th" and "111th".
    const int lastTwo = number % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (number % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return QString::number(number) + suffix;
}

QString GameTimeFormat::DayText(DateTime localTime, DateTime localNow, bool plainDay) const {
    // Compares calendar dates, not hours: at 23:30 a game at 00:15 is 45 minutes away and still
    // reads "Tomorrow".
    const qint64 days = std::llround((localTime.Date() - localNow.Date()).TotalDays());
    // These three read the same in every language.
    if (days == 1) {
        return "Tomorrow";
    }
    if (days == 0) {
        return "Today";
    }
    if (days == -1) {
        return "Yesterday";
    }
    // Stops at six because the seventh day falls on today's weekday again. From there on, and from
    // two days back, the date is written instead.
    if (days >= 2 && days <= 6) {
        return localTime.ToString(daysFormat, Culture::Current());
    }
    const QString month = localTime.ToString(monthsFormat, Culture::Current());
    // The ordinal setting wins over `plainDay`: for the 3rd, the template gets "3rd" here and 3 in
    // the branch below.
    if (daysToOrdinal) {
        return Vexlin::Format(timeDateTemplate, Ordinal(localTime.Day()), month);
    }
    if (plainDay) {
        return Vexlin::Format(timeDateTemplate, localTime.Day(), month);
    }
    // The month text fills the first placeholder and the second stays empty, so a day number
    // appears here only if monthsFormat writes one itself.
    return Vexlin::Format(timeDateTemplate, month, QString());
}

QString GameTimeFormat::TimeText(DateTime localTime, const QString& zoneName) const {
    const QString time = localTime.ToString(timeFormat, Culture::Current());
    // The zone is added when there is both a template and a name; otherwise the bare time is
    // returned.
    if (timeZoneTemplate.isEmpty() || zoneName.isEmpty()) {
        return time;
    }
    return Vexlin::Format(timeZoneTemplate, time, zoneName);
}

QString GameTimeFormat::StartText(DateTime utc, bool plainDay) const {
    const DateTime local = utc.ToLocalTime();
    // The zone name is asked for the game's own moment rather than for now, as daylight saving may
    // change in between.
    return Vexlin::Format(dateTimeTemplate, DayText(local, Clock::Now(), plainDay),
                          TimeText(local, TimeZoneInfoHelper::GetLocalTimeZoneNameFor(local)));
}

// A team.

QString ContestTeamView::LogoUrl(const QString& imageTag, LogoType type) {
    // An empty tag gives no address at all, rather than one that ends in a bare style name.
    if (imageTag.isEmpty()) {
        return {};
    }
    const char* style = "color-small";
    switch (type) {
    case LogoType::NORMAL_OVER_DARK:
        style = "color";
        break;
    case LogoType::NORMAL_OVER_LIGHT:
        style = "color-lightbg";
        break;
    case LogoType::SMALL_OVER_LIGHT:
        style = "color-lightbg-small";
        break;
    default:
        break;
    }
    // The tag is percent-encoded because it becomes part of a path: "a b" with SMALL_OVER_LIGHT
    // ends in "logo-color-lightbg-small-a%20b.png".
    return URLs::TEAM_IMAGE_URL() + "logo-" + style + "-" +
           QString::fromUtf8(QUrl::toPercentEncoding(imageTag)) + ".png";
}

void ContestTeamView::Show(const QString& name, const QString& logo, const QString& teamKey) {
    SetActive(true);
    nameText.SetText(RichText::Escape(name));
    if (!logoImageView) {
        return;
    }
    QString url = logo;
    // A logo that came with the game wins; the catalogue is asked just when there is none and the
    // team has a key.
    if (logo.isEmpty() && !teamKey.isEmpty()) {
        // A team the catalogue does not know has no logo.
        const auto collectibles = Collectibles::CollectibleManager::Instance();
        const auto affiliation = collectibles ? collectibles->GetAffiliationByExternalKey(teamKey) : nullptr;
        url = affiliation ? LogoUrl(affiliation->Image(), LogoType(logoType)) : QString();
    }
    // Called even with an empty address, since skipping it would leave the former team's logo in a
    // reused row.
    logoImageView->Show(url);
}

void ContestTeamView::Hide() {
    SetActive(false);
    if (logoImageView) {
        logoImageView->Hide();
    }
}

// A game.

void ContestGameView::Awake() {
    // Done once on waking, before TimeFormat copies the templates into a format.
    dateTimeTemplate = WithLineBreaks(dateTimeTemplate);
    timeZoneTemplate = WithLineBreaks(timeZoneTemplate);
}

GameTimeFormat ContestGameView::TimeFormat() const {
    return {.timeFormat = timeFormat,
            .timeZoneTemplate = timeZoneTemplate,
            .dateTimeTemplate = dateTimeTemplate,
            .daysFormat = daysFormat,
            .monthsFormat = defaultMonthsFormat,
            .timeDateTemplate = defaultTimeDateTemplate,
            .daysToOrdinal = defaultDaysToOrdinal};
}

void ContestGameView::Show(const Ptr<IContestGameInfo>& game, const QString& startTime) {
    SetActive(true);
    UpdateView(game, startTime);
}

void ContestGameView::SetPreferedSize(QSizeF size) {
    // A row with a layout element states its wish there and leaves the sizing to the layout; a row
    // without one is resized directly.
    if (LayoutElement* element = LayoutElement::On(Item())) {
        element->SetPreferredWidth(static_cast<float>(size.width()));
        element->SetPreferredHeight(static_cast<float>(size.height()));
    } else if (QQuickItem* item = Item()) {
        item->setSize(size);
    }
}

void ContestGameView::Hide() {
    SetActive(false);
    homeTeamView->Hide();
    visitingTeamView->Hide();
}

void ContestGameView::UpdateView(const Ptr<IContestGameInfo>& game, const QString& /*startTime*/) {
    if (game) {
        homeTeamView->Show(game->HomeTeamName(), game->HomeTeamLogo(), game->HomeTeamKey());
        visitingTeamView->Show(game->VisitingTeamName(), game->VisitingTeamLogo(), game->VisitingTeamKey());
    } else {
        homeTeamView->Hide();
        visitingTeamView->Hide();
    }
    // A missing game counts as UNKNOWN, which matches none of the four toggles, so all go off.
    // Setting all four on each update also clears the state of the game a reused row showed
    // before.
    const ContestGameState state = game ? game->State() : ContestGameState::UNKNOWN;
    Toggle(pendingGameInfoToggle, state == ContestGameState::PENDING);
    Toggle(liveGameInfoToggle, state == ContestGameState::LIVE);
    Toggle(finalGameInfoToggle, state == ContestGameState::FINISHED);
    Toggle(cancelledGameInfoToggle, state == ContestGameState::CANCELLED);
}

void ContestGameDetailedInfoView::UpdateView(const Ptr<IContestGameInfo>& game, const QString& startTime) {
    // Teams and toggles come first, as they have to be updated for a missing game too, before the
    // early return below.
    ContestGameView::UpdateView(game, startTime);
    if (!game) {
        homeTeamScoreText->SetText("---");
        visitingTeamScoreText->SetText("---");
        timeText->SetText("---");
        return;
    }
    const std::optional<ContestGameScore> score = game->Score();
    // A game without a score leaves the texts empty, while a missing game shows dashes.
    homeTeamScoreText->SetText(score ? QString::number(score->HomeTeam) : QString());
    visitingTeamScoreText->SetText(score ? QString::number(score->VisitingTeam) : QString());
    switch (game->State()) {
    case ContestGameState::CANCELLED:
        timeText->SetText(I2Loc::Get(cancelledText));
        break;
    case ContestGameState::FINISHED:
        timeText->SetText(I2Loc::Get(finishedScoreText));
        break;
    // Every other state, a live game included, shows the start time.
    default:
        timeText->SetText(TimeFormat().StartText(game->Time()));
        break;
    }
}

QString ContestGameInfoView::ScoreText(const IContestGameInfo* game, const QString& pending,
                                       const QString& cancelled, const QString& liveTemplate,
                                       const QString& finishedTemplate) {
    // A missing game reads as pending, and so does a live or finished game whose score has not
    // arrived.
    if (!game) {
        return pending;
    }
    const std::optional<ContestGameScore> score = game->Score();
    switch (game->State()) {
    case ContestGameState::CANCELLED:
        return cancelled;
    case ContestGameState::LIVE:
        // The visiting team comes first: visiting 3 and home 5 in "{0} - {1}" give "3 - 5".
        return score ? Vexlin::Format(liveTemplate, score->VisitingTeam, score->HomeTeam) : pending;
    case ContestGameState::FINISHED:
        return score ? Vexlin::Format(finishedTemplate, score->VisitingTeam, score->HomeTeam) : pending;
    default:
        return pending;
    }
}

void ContestGameInfoView::UpdateView(const Ptr<IContestGameInfo>& game, const QString& startTime) {
    ContestGameView::UpdateView(game, startTime);
    // liveScoreTemplate is the pattern itself and not a key to look up, so its placeholders are
    // checked here.
    const QString live = Holds(liveScoreTemplate, {"{0}", "{1}"}) ? liveScoreTemplate : "{0} - {1}";
    scoreText->SetText(ScoreText(game.get(), I2Loc::Get(pendingScoreText), I2Loc::Get(cancelledText), live,
                                 I2Loc::Get(finishedScoreTemplate)));
}

void ContestGameInfoFullView::UpdateView(const Ptr<IContestGameInfo>& game, const QString& startTime) {
    ContestGameInfoView::UpdateView(game, startTime);
    QString time = startTime;
    // A start text from the caller wins. The game's own time is the substitute, unless it is the
    // minimum value, which would print as a meaningless date.
    if (time.trimmed().isEmpty() && game && !game->Time().IsMinValue()) {
        time = TimeFormat().StartText(game->Time());
    }
    gameTimeText.SetText(time);
    const std::optional<ContestGameScore> score = game ? game->Score() : std::nullopt;
    const QString live = Holds(liveScoreTemplate, {"{0}", "{1}"}) ? liveScoreTemplate : "{0} - {1}";
    // Replaces the text the base class has just written, so it has to follow that call. The live
    // pattern serves all states here, and a missing score counts as 0 to 0.
    scoreText->SetText(Vexlin::Format(live, score ? score->VisitingTeam : 0, score ? score->HomeTeam : 0));
    bool visible = false;
    // The authored states are plain numbers compared with the enum's values, so renumbering
    // ContestGameState would change when the score shows. Without a game, or with an empty list,
    // it stays hidden.
    for (const QVariant& state : scoreVisibleStates) {
        visible = visible || (game && state.toInt() == static_cast<int>(game->State()));
    }
    scoreText->SetActive(visible);
}

// The list.

void ContestScheduleView::Show(const OptionalList<IContestGameInfo>& games) {
    // Stored before the base call, because OnViewUpdated reads the games by index. No games at all
    // gives an empty list.
    data = games.value_or(QList<Ptr<IContestGameInfo>>());
    PooledScrollViewCore::Show(static_cast<int>(data.size()));
}

void ContestScheduleView::OnViewRemoved(const Ref<ContestGameView>& view, int /*index*/) {
    if (view) {
        view->Hide();
    }
}

void ContestScheduleView::OnViewUpdated(const Ref<ContestGameView>& view, int index) {
    if (view && index >= 0 && index < data.size()) {
        // The empty start text makes a ContestGameInfoFullView work out the time from the game
        // itself.
        view->Show(data[index], QString());
    }
}

// The strip.

void ContestGamesView::Awake() {
    dateTimeTemplate = WithLineBreaks(dateTimeTemplate);
    // The handlers are in place before Show calls Init, so the cells made there are filled by
    // OnCellAdded.
    scrollViewController->CellAdded.Add(this, &ContestGamesView::OnCellAdded);
    scrollViewController->CellRemoved.Add(this, &ContestGamesView::OnCellRemoved);
    scrollViewController->SnapScrollScrolled.Add(this, &ContestGamesView::OnSnapScrolled);
    // The rows take the strip's size, so they follow it when it changes.
    if (const Ref<RectTransform> area = RectTransform::Of(Object())) {
        area->Resized.Add(this, &ContestGamesView::SizeRows);
    }
}

QString ContestGamesView::StartTextAt(int index) const {
    // Three outcomes: no text outside the list, dashes for a null entry within it, and the
    // formatted start for a game.
    if (index < 0 || index >= data.size()) {
        return {};
    }
    if (!data[index]) {
        return "---";
    }
    const GameTimeFormat format{.timeFormat = timeFormat,
                                .timeZoneTemplate = timeZoneTemplate,
                                .dateTimeTemplate = dateTimeTemplate,
                                .daysFormat = daysFormat,
                                .monthsFormat = defaultMonthsFormat,
                                .timeDateTemplate = defaultTimeDateTemplate,
                                .daysToOrdinal = defaultDaysToOrdinal};
    return format.StartText(data[index]->Time(), false);
}

void ContestGamesView::WriteTime(int index) {
    timeText.SetText(StartTextAt(index));
}

void ContestGamesView::Show(const OptionalList<IContestGameInfo>& games) {
    SetActive(true);
    // The games are replaced before the cells, as OnCellAdded looks them up by index while Init
    // runs.
    data = games.value_or(QList<Ptr<IContestGameInfo>>());
    if (data.isEmpty()) {
        noItemsMark.SetActive(true);
        for (const Ref<SceneObject>& object : hideOnNoItems) {
            if (object) {
                object->SetActive(false);
            }
        }
        // scrollPosition survives an empty result, so the strip returns to the same index when
        // games come back; Hide is what forgets it.
        scrollViewController->Clear();
        viewContainer.SetActive(false);
        return;
    }
    noItemsMark.SetActive(false);
    for (const Ref<SceneObject>& object : hideOnNoItems) {
        if (object) {
            object->SetActive(true);
        }
    }
    viewContainer.SetActive(true);
    // The remembered index is cut to the new list: position 5 with three games left becomes 2. The
    // first show starts at 0.
    const int start = std::min(scrollPosition.value_or(0), static_cast<int>(data.size()) - 1);
    scrollViewController->Init(static_cast<int>(data.size()), start, AutoScrollView::NoStartPosition, true);
    // Read back from the controller, so the stored index is where the strip really stands and not
    // just where it was asked to go.
    scrollPosition = scrollViewController->CurrentIndex();
    // Has to follow Init: each added cell writes its own start into the shared label, and the last
    // one added need not be the current one.
    WriteTime(*scrollPosition);
    SizeRows();
}

void ContestGamesView::Hide() {
    // Reset before the cells are cleared, so OnSnapScrolled ignores whatever the strip reports
    // meanwhile.
    scrollPosition.reset();
    scrollViewController->Clear();
    SetActive(false);
}

void ContestGamesView::OnCellAdded(const Ref<ScrollCell>& cell, int index) {
    // Cells without a game view are passed over.
    const Ref<ContestGameView> row = cell ? cell->GetComponent<ContestGameView>() : nullptr;
    if (!row) {
        return;
    }
    const Ptr<IContestGameInfo> game = index >= 0 && index < data.size() ? data[index] : nullptr;
    const QString start = StartTextAt(index);
    row->Show(game, start);
    timeText.SetText(start);
    // A new cell arrives without the strip's size, so the rows are measured again.
    SizeRows();
}

void ContestGamesView::OnCellRemoved(const Ref<ScrollCell>& cell, int /*index*/) {
    if (const Ref<ContestGameView> row = cell ? cell->GetComponent<ContestGameView>() : nullptr) {
        row->Hide();
    }
}

void ContestGamesView::OnSnapScrolled(float /*position*/, int index,
                                      SnapScrollView::TransitionType /*type*/) {
    // Without a stored position the strip is hidden or not yet shown. A report for the same index
    // is dropped too, which spares formatting the time again during a scroll.
    if (!scrollPosition || index == *scrollPosition) {
        return;
    }
    scrollPosition = index;
    WriteTime(index);
}

void ContestGamesView::SizeRows() {
    // The rows fill the viewport in snap mode alone; in other modes they keep their own size.
    if (scrollViewController->GetMode() != ScrollViewController::Mode::Snap || !viewContainer) {
        return;
    }
    const QQuickItem* viewport = viewContainer->Item() ? viewContainer->Item()->parentItem() : nullptr;
    if (!viewport) {
        return;
    }
    // The padding counts on both sides: a viewport 400 wide with a padding of 20 gives rows of
    // 360. The lower bound of 0 covers a viewport narrower than its padding, as before the first
    // layout.
    const QSizeF size(std::max(0.0, viewport->width() - 2 * horizontalPadding),
                      std::max(0.0, viewport->height() - 2 * verticalPadding));
    for (const Ref<ScrollCell>& cell : scrollViewController->GetCells()) {
        if (const Ref<ContestGameView> row = cell ? cell->GetComponent<ContestGameView>() : nullptr) {
            row->SetPreferedSize(size);
        }
    }
    // The neighbours stand one row's size from the centre, so they move out with the new size.
    if (const Ref<SnapScrollView> carousel = scrollViewController->SnapView()) {
        carousel->RefreshCellPositions();
    }
}

// The screen.

void ContestScheduleController::Awake() {
    UpdateableScreenControllerBase::Awake();
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
}

void ContestScheduleController::OnDestroy() {
    scheduleView->Hide();
    UpdateableScreenControllerBase::OnDestroy();
}

void ContestScheduleController::Initialize(const Value& initializerData) {
    using ById = std::tuple<QString, ScreenType>;
    // All three are reset, so input from an earlier opening cannot steer UpdateDataAsync. A
    // matching value fills either the id with its type or the contest record.
    contestId.clear();
    screenType.reset();
    contest.reset();
    if (const ById* byId = initializerData.Unbox<ById>()) {
        contestId = std::get<0>(*byId);
        screenType = std::get<1>(*byId);
    } else if (const auto* record = initializerData.Unbox<Ptr<IContestDetailedInfo>>()) {
        contest = *record;
    }
}

void ContestScheduleController::ShowDataLoading() {
    scheduleView->ShowLoading();
}

Task<bool> ContestScheduleController::UpdateDataAsync(CancellationToken token) {
    if (!contestId.isEmpty()) {
        // With an id, the screen type chooses the request, as a joined contest and an upcoming one
        // come from different calls.
        if (screenType == ScreenType::JOINED_CONTEST) {
            const auto [games, code, error] =
                co_await contestsService->GetJoinedContestScheduleInfo(contestId, token);
            if (!CheckUpdateResult(code, "contest schedule", error)) {
                co_return false;
            }
            // Runs after the result check, so a failed request leaves both the timer and the games
            // on screen alone.
            RestartDelayedUpdateData(false);
            scheduleView->Show(games);
            co_return true;
        }
        if (screenType == ScreenType::UPCOMING_CONTEST) {
            const auto [contests, code, error] =
                co_await contestsService->GetUpcomingContestsFullInfo({contestId}, token);
            if (!CheckUpdateResult(code, "contest schedule", error)) {
                co_return false;
            }
            RestartDelayedUpdateData(false);
            // One id was asked for, so the first entry is the contest. An empty answer or a null
            // entry shows an empty list and still counts as a success.
            scheduleView->Show(contests.isEmpty() || !contests.first() ? std::nullopt
                                                                       : contests.first()->Games());
            co_return true;
        }
        // An id with no type, or with one not handled above, fails without a request.
        co_return false;
    }
    if (!contest) {
        co_return false;
    }
    // A contest without games is a valid, empty schedule, so no request is made for it.
    if (contest->GameIds().isEmpty()) {
        RestartDelayedUpdateData(false);
        scheduleView->Show(std::nullopt);
        co_return true;
    }
    const auto [games, code, error] =
        co_await contestsService->GetContestGamesInfo(contest->GameIds(), token);
    if (!CheckUpdateResult(code, "contest schedule", error)) {
        co_return false;
    }
    QList<Ptr<IContestGameInfo>> shown;
    if (games) {
        // The games keep the order of the returned collection, not that of GameIds; the ids
        // themselves are not needed for display.
        for (const auto& [id, game] : *games) {
            shown.append(game);
        }
    }
    RestartDelayedUpdateData(false);
    scheduleView->Show(shown);
    co_return true;
}

} // namespace Vexlin::Contests
