#pragma once

#include "core/events/IEvent.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace Vexlin::Search {

/// One remembered search.
struct SearchData {
    SearchData() = default;
    SearchData(QString term, bool pinned) : DisplayTerm(std::move(term)), Pinned(pinned) {}

    bool MatchesTerm(const QString& compareTerm) const {
        return DisplayTerm.compare(compareTerm, Qt::CaseInsensitive) == 0;
    }

    QString DisplayTerm;
    bool Pinned = false;
};

/// The searches of one search bar, at most ten, pinned ones first. Each source keeps its history in its own
/// file in the data folder; the history of a source is loaded once and kept for the run.
class SearchHistory {
public:
    enum class Source { Collection = 0, Sets = 1, UpgradeableSets = 2 };

    static constexpr int MAX_NUM_TERMS = 10;
    /// A history file larger than this is not read.
    static constexpr qint64 MaxFileBytes = 64 * 1024;

    static QString SourceName(Source source);
    /// The source of an authored number; the collection's for one out of range.
    static Source SourceOf(int value) {
        return value >= 0 && value <= static_cast<int>(Source::UpgradeableSets) ? static_cast<Source>(value)
                                                                                : Source::Collection;
    }
    static std::optional<Source> SourceFromName(const QString& name);
    static QString FilePath(Source source);

    static SearchHistory& Get(Source source);
    static bool HasSearches(Source source) { return Get(source).HasSearches(); }
    static QList<SearchData> GetSearches(Source source) { return Get(source).GetSearches(); }
    static std::optional<SearchData> GetSearchAt(Source source, int index);
    static void AddTerm(Source source, const QString& term, bool pinned) {
        Get(source).AddTerm(term, pinned);
    }
    static void TogglePin(Source source, int index) { Get(source).TogglePin(index); }
    static void MoveSearchToTop(Source source, int index) { Get(source).MoveSearchToTop(index); }
    static void RemoveTermAt(Source source, int index) { Get(source).RemoveTermAt(index); }
    /// Forgets the loaded histories, so that the next use reads the files again.
    static void ForgetLoaded();

    /// Without a list it starts empty; repeated terms keep their first entry, and ten at most are kept.
    SearchHistory(Source source, const QList<SearchData>& searches = {});

    bool IsSource(Source other) const { return source == other; }
    QString SourceId() const { return SourceName(source); }
    bool HasSearches() const { return !searchData.isEmpty(); }
    QList<SearchData> GetSearches() const { return searchData; }
    int FindFirstMatchingTerm(const QString& term, int startIndex = 0) const;

    void AddTerm(const QString& term, bool pinned);
    void TogglePin(int index);
    void MoveSearchToTop(int index);
    void RemoveTermAt(int index);

    /// The stored form: the source and the entries, top first.
    QByteArray Serialize() const;
    /// None, with the reason, when the text is not a history of `source`.
    static std::optional<SearchHistory> Deserialize(Source source, const QByteArray& stored, QString& error);

private:
    static SearchHistory Load(Source source);
    bool ValidIndex(int index) const;
    void AddToTop(const SearchData& data);
    void Trim();
    void Save() const;

    Source source;
    QList<SearchData> searchData;
};

/// A history was saved.
struct SearchHistoryUpdatedEvent : IEvent {
    explicit SearchHistoryUpdatedEvent(const SearchHistory& history) : SearchHistory(history) {}
    Search::SearchHistory SearchHistory;
};

} // namespace Vexlin::Search
