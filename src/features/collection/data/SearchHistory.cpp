/*
 * Keeps one list of recent search terms for each source, loaded from its own JSON file on first
 * use and held in memory afterwards. Terms that are added, moved or re-pinned pass through
 * AddToTop, which places the entry, trims the list and saves; a removal saves directly. Save also
 * dispatches the update event, so each stored change is announced. A file that cannot be used
 * gives an empty history instead of an error to the caller.
 */
#include "features/collection/data/SearchHistory.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "platform/storage/DataFolder.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace Vexlin::Search {

namespace {

QHash<int, SearchHistory>& Histories() {
    static QHash<int, SearchHistory> histories;
    return histories;
}

} // namespace

QString SearchHistory::SourceName(Source source) {
    switch (source) {
    case Source::Collection:
        return "Collection";
    case Source::Sets:
        return "Sets";
    case Source::UpgradeableSets:
        return "UpgradeableSets";
    }
    // Reached only by a value outside the enum. The switch has no default so that compilers can
    // warn when a new source is not handled.
    return "Collection";
}

std::optional<SearchHistory::Source> SearchHistory::SourceFromName(const QString& name) {
    // Listed by hand: a source left out here has a name but cannot be found by it.
    for (const Source source : {Source::Collection, Source::Sets, Source::UpgradeableSets}) {
        if (SourceName(source) == name) {
            return source;
        }
    }
    return std::nullopt;
}

QString SearchHistory::FilePath(Source source) {
    // The file name comes from the source alone, never from what a file holds.
    return DataFolder::Path() + "/search_history_" + SourceName(source) + ".dat";
}

// The reference points into the shared hash. Do not keep it across ForgetLoaded or a first Get of
// another source, since an insertion may move the entries.
SearchHistory& SearchHistory::Get(Source source) {
    QHash<int, SearchHistory>& histories = Histories();
    const auto found = histories.find(int(source));
    if (found != histories.end()) {
        return *found;
    }
    return *histories.insert(int(source), Load(source));
}

void SearchHistory::ForgetLoaded() {
    Histories().clear();
}

std::optional<SearchData> SearchHistory::GetSearchAt(Source source, int index) {
    const SearchHistory& history = Get(source);
    return history.ValidIndex(index) ? std::optional(history.searchData[index]) : std::nullopt;
}

SearchHistory::SearchHistory(Source historySource, const QList<SearchData>& searches)
    : source(historySource) {
    for (const SearchData& entry : searches) {
        // Of several matching terms the first is kept, so callers should pass the preferred entry
        // first.
        if (FindFirstMatchingTerm(entry.DisplayTerm) < 0) {
            searchData.append(entry);
        }
    }
    Trim();
}

int SearchHistory::FindFirstMatchingTerm(const QString& term, int startIndex) const {
    for (int index = std::max(0, startIndex); index < searchData.size(); ++index) {
        if (searchData[index].MatchesTerm(term)) {
            return index;
        }
    }
    return -1;
}

bool SearchHistory::ValidIndex(int index) const {
    if (index >= 0 && index < searchData.size()) {
        return true;
    }
    VELog::LogWarning(QString("Invalid term index [%1]!").arg(index));
    return false;
}

void SearchHistory::AddTerm(const QString& term, bool pinned) {
    if (term.trimmed().isEmpty()) {
        VELog::LogWarning("Cannot add an empty term!");
        return;
    }
    if (const int existing = FindFirstMatchingTerm(term); existing >= 0) {
        // Adding a pinned term again must not unpin it. The old entry is removed before the new
        // one goes in, so the latest spelling is the one shown and the term appears once.
        pinned = pinned || searchData[existing].Pinned;
        searchData.removeAt(existing);
    }
    AddToTop(SearchData(term, pinned));
}

void SearchHistory::TogglePin(int index) {
    if (!ValidIndex(index)) {
        return;
    }
    searchData[index] = SearchData(searchData[index].DisplayTerm, !searchData[index].Pinned);
    // Toggling changes the group the entry belongs to, so it has to be placed again; this call
    // also does the saving.
    MoveSearchToTop(index);
}

void SearchHistory::MoveSearchToTop(int index) {
    if (!ValidIndex(index)) {
        return;
    }
    // takeAt removes the entry first, so AddToTop works on a copy and cannot find the entry itself
    // as the first unpinned one.
    AddToTop(searchData.takeAt(index));
}

void SearchHistory::RemoveTermAt(int index) {
    if (!ValidIndex(index)) {
        return;
    }
    searchData.removeAt(index);
    Save();
}

// Keeps pinned entries ahead of the others. With A pinned, then B and C, moving C gives A, C, B,
// while pinning C gives C, A, B. If all entries are pinned, an unpinned one goes last.
void SearchHistory::AddToTop(const SearchData& data) {
    if (data.Pinned || searchData.isEmpty()) {
        searchData.insert(0, data);
    } else {
        const auto firstUnpinned = std::find_if(searchData.begin(), searchData.end(),
                                                [](const SearchData& entry) { return !entry.Pinned; });
        searchData.insert(firstUnpinned, data);
    }
    Trim();
    Save();
}

void SearchHistory::Trim() {
    while (searchData.size() > MAX_NUM_TERMS) {
        // The end holds the unpinned entries that were used longest ago, so those go before any
        // pinned one when the groups are in order.
        searchData.removeLast();
    }
}

QByteArray SearchHistory::Serialize() const {
    QJsonArray entries;
    for (const SearchData& entry : searchData) {
        entries.append(QJsonObject{{"DisplayTerm", entry.DisplayTerm}, {"Pinned", entry.Pinned}});
    }
    return QJsonDocument(QJsonObject{{"SourceId", SourceId()}, {"searchData", entries}})
        .toJson(QJsonDocument::Compact);
}

std::optional<SearchHistory> SearchHistory::Deserialize(Source source, const QByteArray& stored,
                                                        QString& error) {
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(stored, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = parse.errorString();
        return std::nullopt;
    }
    const QJsonObject record = document.object();
    // The recorded source must match too, so a file copied under another source's name is refused.
    if (!document.isObject() || record.value("SourceId").toString() != SourceName(source) ||
        !record.value("searchData").isArray()) {
        error = "the file is not a search history of " + SourceName(source);
        return std::nullopt;
    }
    SearchHistory history(source);
    for (const QJsonValue& value : record.value("searchData").toArray()) {
        const QJsonObject entry = value.toObject();
        // One bad entry rejects the whole file. A value that is not an object becomes an empty
        // object and fails here as well.
        if (!entry.value("DisplayTerm").isString()) {
            error = "an entry has no term";
            return std::nullopt;
        }
        // Used as stored: duplicates and extra entries stay until the next change.
        history.searchData.append(
            SearchData(entry.value("DisplayTerm").toString(), entry.value("Pinned").toBool()));
    }
    return history;
}

SearchHistory SearchHistory::Load(Source source) {
    QFile file(FilePath(source));
    if (!file.exists()) {
        VELog::LogWarning("Search History not found, creating new search history.");
        return SearchHistory(source);
    }
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else if (file.size() > MaxFileBytes) {
        error = "the file is too large";
    } else if (auto history = Deserialize(source, file.readAll(), error)) {
        return *history;
    }
    file.close();
    VELog::LogError("Trying to load a corrupt or wrong search history file. error: " + error);
    // The rejected file is left on disk until the next change saves over it.
    return SearchHistory(source);
}

void SearchHistory::Save() const {
    // Written whole to a new file that then replaces the old one, so that a failed write loses nothing.
    QSaveFile file(FilePath(source));
    if (!file.open(QIODevice::WriteOnly) || file.write(Serialize()) < 0 || !file.commit()) {
        VELog::LogError("The search history could not be saved: " + file.errorString());
    }
    // Sent even when writing failed, because the list in memory has changed and listeners show
    // that one.
    GlobalEventDispatcher::Dispatcher().Dispatch(SearchHistoryUpdatedEvent(*this));
}

} // namespace Vexlin::Search
