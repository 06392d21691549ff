#pragma once

#include "engine/tasks/Task.h"
#include "features/store/data/StoreModels.h"

namespace Vexlin::Store {

/// What one tab of the currency store shows: a category and its currency.
struct CurrencyStoreInitializationData : ValueObject {
    CurrencyStoreInitializationData(CategoryPtr category, QString subtype)
        : Catgeory(std::move(category)), Subtype(std::move(subtype)) {}

    /// Spelled as stored screens and callers know it.
    CategoryPtr Catgeory;
    /// The category's `internal_tag`.
    QString Subtype;
};

/// Fetches the currency store and opens it, one tab per currency.
struct CurrencyStoreHelper {
    static constexpr auto COINS_SUBTYPE = "do_not_change_coins";
    static constexpr auto GEMS_SUBTYPE = "do_not_change_gems";

    /// Starts NavigateAsync and does not wait.
    static void Navigate(const QString& subtype, bool clearStack = false);
    /// True when the screen was opened. `subtype` picks the first tab; empty opens the first category.
    static Task<bool> NavigateAsync(QString subtype, bool clearStack);
};

} // namespace Vexlin::Store
