/*
 * Turns a contest's scoring events into rows of description, time and points, and a table of
 * points per event type into a rubric. Names come from one lookup table, built on its first use,
 * which falls back to the raw key and logs a warning when it has no name. The event lists get
 * their data oldest first and show it newest first, so an update inserts rows at the top. Two of
 * the lists therefore measure their scroll state before refreshing and shift it afterwards, to
 * keep the rows being read in place.
 */
#include "features/contests/presentation/scoring/ContestEventViews.h"

#include "core/localization/I2Loc.h"
#include "core/localization/I2LocHelpers.h"
#include "core/logging/VELog.h"
#include "engine/controls/ScrollRect.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/geometry/RectTransform.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Contests {
namespace {

constexpr auto NamingsClass = "PlayerEventTypeNamings";

/// The event a row shows: the rows run newest first, the server's list oldest first.
Ptr<IContestEventInfo> NewestFirst(const std::optional<QList<Ptr<IContestEventInfo>>>& events, int row) {
    const int count = events ? static_cast<int>(events->size()) : 0;
    // With 5 events, row 0 maps to position 4 and row 4 to position 0. Row 5 gives -1 and a
    // negative row gives 5 or more, so both fall outside the range check and yield null, as does a
    // missing list.
    const int position = count - 1 - row;
    return position >= 0 && position < count ? events->at(position) : nullptr;
}

} // namespace

// The naming table.

void PlayerEventTypeNamings::Init() {
    // Flattens the authored objects into plain tuples and hands them to the overload that builds
    // the map. Null slots in the authored list are skipped.
    QList<std::tuple<QString, QString, QList<std::pair<QString, QString>>>> entries;
    for (const Ref<PlayerEventTypeNaming>& naming : playerEventTypeNamings) {
        if (!naming) {
            continue;
        }
        QList<std::pair<QString, QString>> events;
        for (const QVariant& event : naming->eventTypes) {
            const QVariantMap fields = event.toMap();
            events.append({fields.value("type").toString(), fields.value("name").toString()});
        }
        entries.append({naming->playerTypeKey, naming->playerTypeName, events});
    }
    Init(entries);
}

// Replaces the whole table. Entries that repeat a player type key are merged: the first one's
// display name stands and the later ones only contribute their events. The map is filled locally
// and moved in at the end, which also marks the table as built for EnsureBuilt.
void PlayerEventTypeNamings::Init(
    const QList<std::tuple<QString, QString, QList<std::pair<QString, QString>>>>& entries) {
    StringMap<Entry> map;
    for (const auto& [key, name, events] : entries) {
        Entry* entry = map.Find(key);
        if (!entry) {
            map.Set(key, Entry{name, {}});
            entry = map.Find(key);
        }
        for (const auto& [type, eventName] : events) {
            // An event without a type could never be looked up, since the lookups return early on
            // an empty type.
            if (!type.isEmpty()) {
                entry->events.Set(type, eventName);
            }
        }
    }
    playerEventTypeNameMap = std::move(map);
}

// Builds from the authored list only while no map exists, so a table set through the other Init is
// kept, and later changes to the authored list need an explicit Init to show.
void PlayerEventTypeNamings::EnsureBuilt() {
    if (!playerEventTypeNameMap) {
        Init();
    }
}

// The stored name goes through the localization helpers for its singular or plural form. An
// unknown type, or one with an empty name, comes back as the key itself, so callers always have
// something to show.
QString PlayerEventTypeNamings::GetTypeName(const QString& playerType, bool plural) {
    EnsureBuilt();
    const Entry* entry = playerEventTypeNameMap->Find(playerType);
    if (entry && !entry->name.isEmpty()) {
        return plural ? I2LocHelpers::GetPlural(entry->name) : I2LocHelpers::GetOne(entry->name);
    }
    VELog::LogWarning(Format(plural ? "{0} failed to get name for '{1}' players type"
                                    : "{0} failed to get name for '{1}' player type",
                             NamingsClass, playerType));
    return playerType;
}

QString PlayerEventTypeNamings::GetPlayerTypeName(const QString& playerType) {
    return GetTypeName(playerType, false);
}

QString PlayerEventTypeNamings::GetPlayersTypeName(const QString& playerType) {
    return GetTypeName(playerType, true);
}

// Collects the non-empty names this event has across the player types, in the map's iteration
// order. It dereferences the map without a check, so callers must run EnsureBuilt first.
QList<std::pair<QString, QString>> PlayerEventTypeNamings::Candidates(const QString& eventType) const {
    QList<std::pair<QString, QString>> found;
    for (const auto& [key, entry] : *playerEventTypeNameMap) {
        const QString* name = entry.events.Find(eventType);
        if (name && !name->isEmpty()) {
            found.append({key, *name});
        }
    }
    return found;
}

QString PlayerEventTypeNamings::GetEventTypeName(const QString& playerType, const QString& eventType) {
    if (eventType.isEmpty()) {
        return eventType;
    }
    EnsureBuilt();
    // Null and empty differ here. A null player type means unknown and searches across types,
    // while an empty one is a real key that is looked up directly. A known type without a name for
    // the event does not borrow one from another type; it falls through to the raw key.
    if (!playerType.isNull()) {
        const Entry* entry = playerEventTypeNameMap->Find(playerType);
        const QString* name = entry ? entry->events.Find(eventType) : nullptr;
        if (name && !name->isEmpty()) {
            return *name;
        }
    } else if (const auto candidates = Candidates(eventType); !candidates.isEmpty()) {
        // One differing name is enough to make the choice ambiguous, so the warning is logged once
        // and the loop stops. The first candidate is used either way.
        for (const auto& [key, name] : candidates) {
            if (name != candidates.first().second) {
                VELog::LogWarning(Format(
                    "{0} failed to identify player type for '{1}' event type, used from '{2}' player type",
                    NamingsClass, eventType, candidates.first().first));
                break;
            }
        }
        return candidates.first().second;
    }
    VELog::LogWarning(
        Format("{0} failed to get name for '{1}'['{2}'] event type", NamingsClass, playerType, eventType));
    return eventType;
}

// Stricter than the overload given a null player type: when the names disagree it does not take
// the first one, but wants a name from the universal entry and otherwise returns the raw key.
QString PlayerEventTypeNamings::GetEventTypeName(const QString& eventType) {
    if (eventType.isEmpty()) {
        return eventType;
    }
    EnsureBuilt();
    const auto candidates = Candidates(eventType);
    if (candidates.isEmpty()) {
        VELog::LogWarning(Format("{0} failed to get name for '{1}' event type", NamingsClass, eventType));
        return eventType;
    }
    const bool agree = std::ranges::all_of(
        candidates, [&](const auto& candidate) { return candidate.second == candidates.first().second; });
    if (agree) {
        return candidates.first().second;
    }
    // The universal names live under the empty player type key.
    const Entry* universal = playerEventTypeNameMap->Find(QString(""));
    const QString* name = universal ? universal->events.Find(eventType) : nullptr;
    if (name && !name->isEmpty()) {
        return *name;
    }
    VELog::LogWarning(
        Format("{0} failed to identify player type for '{1}' event type, because different names "
               "exist for different player types and no universal one",
               NamingsClass, eventType));
    return eventType;
}

// An event.

void ContestEventView::Awake() {
    // Only the opening "{0" is searched for, so a placeholder with a format, such as "{0:0.0}",
    // passes too. The first template is a localization key and is resolved before the check; the
    // other three are used as written. A failed check only logs.
    for (const QString& text :
         {I2Loc::Get(pointsTemplate), positivePointsTemplate, negativePointsTemplate, zeroPointsTemplate}) {
        if (!text.contains("{0")) {
            VELog::LogWarning(
                Format("{0} has a points template without a value: '{1}'", "ContestEventView", text));
        }
    }
}

QString ContestEventView::DescriptionOf(const IContestEventInfo& event, const QString& actionTemplate,
                                        PlayerEventTypeNamings* namings) {
    const QString player = event.PlayerName();
    // The player and action line needs both parts. Without them the event's own description is
    // used, then the player's name alone, then dashes.
    if (player.isEmpty() || event.EventTypeKey().isEmpty()) {
        if (!event.Description().isEmpty()) {
            return RichText::Escape(event.Description());
        }
        return player.isEmpty() ? QString("---") : RichText::Escape(player);
    }
    // Without a table the play's own key still says what happened.
    const QString action = namings ? namings->GetEventTypeName(event.PlayerTypeKey(), event.EventTypeKey())
                                   : event.EventTypeKey();
    // Names are escaped so that markup characters in them show as text, while markup in the
    // template itself stays active.
    return Format(actionTemplate.isEmpty() ? QString("{0} - {1}") : actionTemplate, RichText::Escape(player),
                  RichText::Escape(action));
}

// Formats in two steps: the number first, then the template for its sign around that text. With
// "{0} pts" and a positive template of "+{0}", 3 becomes "3 pts" and then "+3 pts". The value
// keeps its sign in the first step, so a negative template need not add a minus.
QString ContestEventView::PointsOf(float points, const QString& pointsTemplate, const QString& positive,
                                   const QString& negative, const QString& zero) {
    const QString text = FormatLocal(pointsTemplate, points);
    return Format(points > 0 ? positive : points < 0 ? negative : zero, text);
}

void ContestEventView::Show(const Ptr<IContestEventInfo>& event) {
    SetActive(true);
    if (!event) {
        pointsText->SetText("---");
        descriptionText->SetText("---");
        timeText->SetText("---");
        return;
    }
    descriptionText->SetText(
        DescriptionOf(*event, playerActionDescriptionTemplate, playerEventTypeNamings.Get()));
    timeText->SetText(event->Time().ToLocalTime().ToString(timeFormat, Culture::Current()));
    pointsText->SetText(PointsOf(event->Points(), I2Loc::Get(pointsTemplate), positivePointsTemplate,
                                 negativePointsTemplate, zeroPointsTemplate));
}

void ContestEventView::Hide() {
    SetActive(false);
}

// The events list.

void ContestEventsAutoScrollView::Show(const OptionalList<IContestEventInfo>& events, bool scoringFinished) {
    const Ref<AutoScrollView> list = GetScrollView();
    // The old count, visible range and position must be read before the data and rows are
    // replaced, because the correction below compares against them.
    const int before = data ? static_cast<int>(data->size()) : 0;
    const std::optional<ItemIndexRange> visible = list ? list->VisibleItemIndices() : std::nullopt;
    // A position of 1 is the top; the small tolerance absorbs float error, and an unknown position
    // counts as the top.
    const bool atTop = !ScrollPosition() || *ScrollPosition() >= 0.999F;
    data = events;
    const int count = data ? static_cast<int>(data->size()) : 0;
    if (count == 0 && noEventsText) {
        noEventsText->SetText(I2Loc::Get(scoringFinished ? noEventsHappenedText : noEventsAvailableText));
    }
    PooledScrollViewCore::Show(count);
    // A first fill or an emptied list has no reading position to preserve.
    if (!list || before == 0 || count == 0) {
        return;
    }
    if (atTop) {
        list->ScrollToTop();
    } else if (visible && count > before && visible->First > 0) {
        // The new events come in above: the rows being read move down by as many.
        list->ScrollToIndex(visible->First + (count - before));
    }
}

void ContestEventsAutoScrollView::Hide() {
    // Dropping the data makes the next Show count as a first fill, so it does not try to restore
    // an old position.
    data.reset();
    AutoPooledScrollView::Hide();
}

void ContestEventsAutoScrollView::OnViewRemoved(const Ref<ContestEventView>& view, int /*index*/) {
    if (view) {
        view->Hide();
    }
}

void ContestEventsAutoScrollView::OnViewUpdated(const Ref<ContestEventView>& view, int index) {
    if (!view) {
        return;
    }
    view->Show(NewestFirst(data, index));
}

void ContestEventsRecycleScrollView::Show(const OptionalList<IContestEventInfo>& events,
                                          bool /*scoringFinished*/) {
    // Stored before the rows are requested, because OnViewUpdated reads its event from here.
    data = events;
    PooledScrollViewCore::Show(data ? static_cast<int>(data->size()) : 0);
}

void ContestEventsRecycleScrollView::OnViewRemoved(const Ref<ContestEventView>& view, int /*index*/) {
    if (view) {
        view->Hide();
    }
}

void ContestEventsRecycleScrollView::OnViewUpdated(const Ref<ContestEventView>& view, int index) {
    if (view) {
        view->Show(NewestFirst(data, index));
    }
}

void ContestEventsView::Show(const OptionalList<IContestEventInfo>& events, bool /*scoringFinished*/) {
    const int count = events ? static_cast<int>(events->size()) : 0;
    const Ref<RectTransform> content = scrollRect ? scrollRect->Content() : nullptr;
    // Height and offset are taken before the rows change, as the baseline for the growth measured
    // below.
    const float before = content ? content->Height() : 0;
    const float offset = content ? content->AnchoredPosition().y : 0;
    PooledViewCore::Show(count);
    for (int row = 0; row < count; ++row) {
        if (const Ref<ContestEventView> view = GetView(row)) {
            view->Show(NewestFirst(events, row));
        }
    }
    // Up to the threshold the reader counts as being at the top, and new rows may simply appear
    // there.
    if (count == 0 || !content || offset <= shiftToStopAutoScroll) {
        return;
    }
    // Rows added above push the ones being read down by as much as the list grew.
    LayoutRebuilder::ForceRebuild(content);
    const float grown = content->Height() - before;
    // If the height goes from 800 to 920 at offset 300, the new offset is 420. A list that shrank
    // or had no height before keeps its offset.
    if (before > 0 && grown > 0) {
        content->SetAnchoredPosition(Axis::Vertical, offset + grown);
    }
}

void ContestEventsView::OnViewHide(const Ref<ContestEventView>& view) {
    if (view) {
        view->Hide();
    }
}

// The rubric.

void ContestEventsScoresView::Show(const QString& playerTypeKey, const StringMap<float>& eventsScoring) {
    SetActive(true);
    eventsNameText->SetText(RichText::Escape(
        playerEventTypeNamings ? playerEventTypeNamings->GetPlayersTypeName(playerTypeKey) : playerTypeKey));
    if (eventsScoring.IsEmpty()) {
        noScoresMark.SetActive(true);
        hideOnEmpty.SetActive(false);
        playsText->SetText(QString());
        scoresText->SetText(QString());
        return;
    }
    QString plays;
    QString scores;
    // Names and points go into two separate texts, so both must gain exactly one line per event to
    // stay aligned.
    for (const auto& [eventType, points] : eventsScoring) {
        plays += RichText::Escape(playerEventTypeNamings
                                      ? playerEventTypeNamings->GetEventTypeName(playerTypeKey, eventType)
                                      : eventType) +
                 '\n';
        // Midpoints round to the even neighbour, not away from zero.
        scores += UIUtility::FormatRoundedNumber(points, 2, false, MidpointRounding::ToEven) + '\n';
    }
    noScoresMark.SetActive(false);
    hideOnEmpty.SetActive(true);
    playsText->SetText(plays);
    scoresText->SetText(scores);
}

void ContestEventsScoresView::Hide() {
    SetActive(false);
}

void ContestEventsScoringView::Show(const Ptr<IContestEventsScoringInfo>& data) {
    if (!data || !data->EventsScoring() || data->EventsScoring()->IsEmpty()) {
        LoadablePooledViewCore::Show(0);
        return;
    }
    const EventsScoringMap& map = *data->EventsScoring();
    LoadablePooledViewCore::Show(static_cast<int>(map.Count()));
    int index = 0;
    for (const auto& [playerType, events] : map) {
        // The index advances even when no view is returned, which keeps later blocks matched to
        // their map entries.
        if (const Ref<ContestEventsScoresView> block = GetView(index++)) {
            block->Show(playerType, events);
        }
    }
}

void ContestEventsScoringView::OnViewHide(const Ref<ContestEventsScoresView>& view) {
    if (view) {
        view->Hide();
    }
}

} // namespace Vexlin::Contests
