#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// What an owner can note on a card. The values are stored.
enum class Mark { Favorite = 1, Locked = 2, Wishlist = 4, Tradelist = 8, Flagged = 16 };

/// What one profile has of one card.
struct Holding {
    bool Has(Mark mark) const { return (marks & static_cast<int>(mark)) != 0; }

    int count = 0;
    int marks = 0;
    qint64 acquiredAtMs = 0;
};

/// One profile's cards and marks.
class Holdings {
public:
    using ByCard = QHash<QString, Holding>;

    struct Totals {
        int cards = 0;
        int copies = 0;
        double value = 0;
    };

    Holdings(const Call& call, QString profileId) : call(call), profileId(std::move(profileId)) {}

    Holding Of(const QString& cardId) const;
    ByCard All() const;
    Totals Sum() const;
    int CountMarked(Mark mark) const;

    /// Refuses the request when the catalogue has no such card. Copies are acquired now, unless told.
    void Add(const QString& cardId, int copies, const QDateTime& acquiredAt = {});

    /// Refuses the request when the profile has fewer copies. The last copy takes the owner's marks with it.
    void Remove(const QString& cardId, int copies);

    /// Returns whether that changed anything.
    bool SetMark(const QString& cardId, Mark mark, bool isSet);

private:
    void Save(const QString& cardId, const Holding& holding);

    const Call& call;
    QString profileId;
};

/// A time before any seeded collector began collecting: cards that a feature's seed gives the demo collector
/// sort after the collection that the other screens show first.
inline QDateTime LongHeld(const Call& call) {
    return call.Now().addDays(-120);
}

} // namespace Vexlin::Sandbox
