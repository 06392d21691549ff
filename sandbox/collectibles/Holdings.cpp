/*
 * Keeps one row per profile and card in the holdings table, with the count, the marks and the time
 * of acquiring. Changes read the row with Of, alter it in memory and write it back whole through
 * Save. A row with a count of 0 can remain, because a mark does not need a copy.
 */
#include "sandbox/collectibles/Holdings.h"

#include "sandbox/collectibles/CardRecords.h"
#include "sandbox/frame/Api.h"

namespace Vexlin::Sandbox {
namespace {

constexpr int MostCopies = 1'000'000;

// Reads the columns by position, so a query has to select count, marks and acquired_at first, in
// that order.
Holding HoldingIn(const QVariantList& row) {
    return {row[0].toInt(), row[1].toInt(), row[2].toLongLong()};
}

} // namespace

Holding Holdings::Of(const QString& cardId) const {
    const auto rows = call.world.database.Run(
        "SELECT count, marks, acquired_at FROM holdings WHERE profile_id = ? AND card_id = ?",
        {profileId, cardId});
    return rows.empty() ? Holding() : HoldingIn(rows.front());
}

Holdings::ByCard Holdings::All() const {
    ByCard holdings;
    for (const QVariantList& row : call.world.database.Run(
             "SELECT count, marks, acquired_at, card_id FROM holdings WHERE profile_id = ?", {profileId})) {
        holdings.insert(row[3].toString(), HoldingIn(row));
    }
    return holdings;
}

Holdings::Totals Holdings::Sum() const {
    const auto rows = call.world.database.Run(
        "SELECT COUNT(*), SUM(count), SUM(count * value) FROM holdings WHERE profile_id = ? AND count > 0",
        {profileId});
    // An aggregate query gives one row even when nothing matches; its sums are then null and read
    // as 0.
    const QVariantList& sums = rows.front();
    return {sums[0].toInt(), sums[1].toInt(), sums[2].toDouble()};
}

int Holdings::CountMarked(Mark mark) const {
    const auto rows =
        call.world.database.Run("SELECT COUNT(*) FROM holdings WHERE profile_id = ? AND marks & ?",
                                {profileId, static_cast<int>(mark)});
    return rows.front().front().toInt();
}

void Holdings::Add(const QString& cardId, int copies, const QDateTime& acquiredAt) {
    Holding holding = Of(cardId);
    // Subtracting avoids an overflow of the sum: with 999,990 held, 20 more exceed the 10 that
    // still fit.
    if (copies < 1 || copies > MostCopies - holding.count) {
        throw ApiError::Invalid(QString("%1 copies of a card cannot be given").arg(copies));
    }
    holding.count += copies;
    holding.acquiredAtMs = (acquiredAt.isValid() ? acquiredAt : call.Now()).toMSecsSinceEpoch();
    Save(cardId, holding);
}

void Holdings::Remove(const QString& cardId, int copies) {
    Holding holding = Of(cardId);
    if (copies < 1 || copies > holding.count) {
        throw ApiError(ErrorCode::NotEnoughCardInstances, "There are not enough copies of " + cardId);
    }
    holding.count -= copies;
    // A wish outlives the cards: marks of 5 (Favorite and Wishlist) become 4.
    if (holding.count == 0) {
        holding.marks &= static_cast<int>(Mark::Wishlist);
    }
    Save(cardId, holding);
    // Announced after saving, so that listeners already read a count of 0.
    if (holding.count == 0) {
        Api::Instance().AnnounceLastCopyGone(call, profileId, cardId);
    }
}

bool Holdings::SetMark(const QString& cardId, Mark mark, bool isSet) {
    Holding holding = Of(cardId);
    if (holding.Has(mark) == isSet) {
        return false;
    }
    // The mark is known to differ here, so flipping its bit sets it as asked.
    holding.marks ^= static_cast<int>(mark);
    Save(cardId, holding);
    return true;
}

void Holdings::Save(const QString& cardId, const Holding& holding) {
    const double value = CollectionValue(call.Catalogue(), RequireCard(call, cardId));
    call.world.database.Run("REPLACE INTO holdings VALUES (?, ?, ?, ?, ?, ?)",
                            {profileId, cardId, holding.count, value, holding.marks, holding.acquiredAtMs});
}

} // namespace Vexlin::Sandbox
