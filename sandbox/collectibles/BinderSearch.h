#pragma once

#include "sandbox/collectibles/Holdings.h"
#include "sandbox/query/Query.h"

namespace Vexlin::Sandbox {

/// A search of the catalogue as one profile holds it, by the query, "mode", "search" and "profile_id" of a
/// binder request.
class BinderSearch {
public:
    BinderSearch(const Call& call, const Object& request);

    /// The page asked for, as card definitions.
    Page Find() const;

    /// The different values of a field among all matches, in the order of the query's sorts.
    QStringList ValuesOf(std::string_view field) const;

private:
    std::vector<QStringList> TakeCombination();
    static bool HasCombination(const Card& card, const std::vector<QStringList>& lists);
    std::vector<const Card*> Candidates();
    bool IsInMode(const Card& card, const QString& mode) const;
    bool HasWords(const Card& card, const QStringList& words) const;
    std::vector<std::size_t> Matches() const;
    Json FieldOf(std::size_t row, std::string_view field) const;

    const Call& call;
    const Catalogue& catalogue;
    Query query;
    QString ownerId;
    Holdings::ByCard owners;
    Holdings::ByCard callers;
    Holdings::ByCard partners; ///< Of the profile that "they_need" speaks of.
    std::vector<const Card*> cards;
};

} // namespace Vexlin::Sandbox
