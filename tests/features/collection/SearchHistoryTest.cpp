/*
 * Checks the search history that is kept in one file for each source: its limit of ten, pinning,
 * matching regardless of case, and the handling of files it cannot use. ForgetLoaded drops what is
 * held in memory, so the next query has to read the file. The tests call it to act out a restart
 * and after writing a file by hand, and the fixture calls it so that entries do not carry over
 * between tests.
 */
#include "features/collection/data/SearchHistory.h"

#include "tests/support/engine/EngineTest.h"

#include <QFile>

namespace Vexlin::Testing {
namespace {

using Search::SearchData;
using Search::SearchHistory;
using Source = SearchHistory::Source;

class SearchHistories : public EngineTest {
protected:
    SearchHistories() {
        // The files are removed below, so a first query may report that no history was found. That
        // message is allowed here and not demanded, since it is no failure.
        AllowProblem("Search History not found, creating new search history.");
        for (const Source source : {Source::Collection, Source::Sets}) {
            QFile::remove(SearchHistory::FilePath(source));
        }
        SearchHistory::ForgetLoaded();
    }
    ~SearchHistories() override { SearchHistory::ForgetLoaded(); }

    // A star marks a pinned entry, so one list of strings checks order, spelling and pin together.
    static QStringList Terms(Source source) {
        QStringList terms;
        for (const SearchData& entry : SearchHistory::GetSearches(source)) {
            terms.append(entry.DisplayTerm + (entry.Pinned ? "*" : ""));
        }
        return terms;
    }
};

TEST_F(SearchHistories, ElevenSearchesKeepTheTenNewestAndPinnedOnesStayOnTopAcrossARestart) {
    for (int number = 1; number <= 11; ++number) {
        SearchHistory::AddTerm(Source::Collection, QString("term %1").arg(number), false);
    }
    ASSERT_EQ(SearchHistory::GetSearches(Source::Collection).size(), 10);
    EXPECT_EQ(Terms(Source::Collection).first(), "term 11");
    EXPECT_FALSE(Terms(Source::Collection).contains("term 1"));

    // The list starts with term 11, 10, 9, 8, 7, so index 4 is term 7, and pinning moves it to the
    // top.
    SearchHistory::TogglePin(Source::Collection, 4);
    EXPECT_EQ(Terms(Source::Collection).first(), "term 7*");
    SearchHistory::AddTerm(Source::Collection, "TERM 3", false);
    EXPECT_EQ(Terms(Source::Collection).mid(0, 2), (QStringList{"term 7*", "TERM 3"}));
    // The term matches the pinned one except for case. Passing false does not unpin it.
    SearchHistory::AddTerm(Source::Collection, "Term 7", false);
    EXPECT_EQ(Terms(Source::Collection).first(), "Term 7*") << "the new case, pinned as it was";
    SearchHistory::TogglePin(Source::Collection, 0);
    EXPECT_EQ(Terms(Source::Collection).first(), "Term 7");

    const QStringList before = Terms(Source::Collection);
    SearchHistory::ForgetLoaded();
    EXPECT_EQ(Terms(Source::Collection), before);
    EXPECT_FALSE(SearchHistory::HasSearches(Source::Sets)) << "each source has its own file";
}

TEST_F(SearchHistories, BadInputIsRefusedAndUnreadableFilesStartEmpty) {
    ExpectProblem("Cannot add an empty term!");
    SearchHistory::AddTerm(Source::Collection, "  ", false);
    ExpectProblem("Invalid term index [3]!");
    SearchHistory::RemoveTermAt(Source::Collection, 3);
    EXPECT_FALSE(SearchHistory::HasSearches(Source::Collection));

    // An entry count of -1 marks a file that must be refused with a message. The second sample is
    // refused because it names another source than the file's own.
    const struct {
        QByteArray stored;
        int entries;
    } files[] = {
        {"not a history", -1},
        {R"({"SourceId":"Sets","searchData":[{"DisplayTerm":"x","Pinned":false}]})", -1},
        // A well-formed history that is larger than any the app writes is not read.
        {QByteArray(SearchHistory::MaxFileBytes, ' ') +
             R"({"SourceId":"Collection","searchData":[{"DisplayTerm":"z"}]})",
         -1},
        {R"({"SourceId":"Collection","searchData":[{"DisplayTerm":"a"},{"DisplayTerm":"A"}]})", 2},
    };
    for (const auto& sample : files) {
        QFile file(SearchHistory::FilePath(Source::Collection));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(sample.stored);
        file.close();
        // Without this the entries already in memory would answer and the new file would not be
        // read.
        SearchHistory::ForgetLoaded();
        if (sample.entries < 0) {
            ExpectProblem("Trying to load a corrupt or wrong search history file. error: ");
        }
        EXPECT_EQ(SearchHistory::GetSearches(Source::Collection).size(), std::max(0, sample.entries))
            << sample.stored.toStdString();
    }
    // The readable sample has to come last, because b is added on top of its two entries.
    SearchHistory::AddTerm(Source::Collection, "b", false);
    EXPECT_EQ(Terms(Source::Collection), (QStringList{"b", "a", "A"})) << "as stored until the next change";
}

} // namespace
} // namespace Vexlin::Testing
