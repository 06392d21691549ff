#pragma once

#include "sandbox/catalogue/Catalogue.h"

namespace Vexlin::Sandbox {

/// What a set is and what all its cards share.
struct SetPlan {
    CardSet set;
    QString designId = "design-plain";
    QString availability = "for_sale";
    bool scoring = false;
    bool awards = false;
    bool teamCards = false; ///< The subjects are teams instead of players.
};

/// A run of players (or teams) in the catalogue's order.
struct Subjects {
    int first = 0;
    int count = 0;
};

/// Prints the cards of one set into the catalogue, wave by wave; `Finish` adds the set itself.
class SetPrinter {
public:
    /// Printing stops once the catalogue has `cardLimit` cards.
    SetPrinter(Catalogue& catalogue, SetPlan plan, int cardLimit = Catalogue::MaxCardCount);

    /// A wave with one variant for each parallel. Completing the first of them earns `awardCardId`.
    void PrintWave(const QString& name, Subjects subjects, const QStringList& parallelIds,
                   const QString& awardCardId = {});

    /// A wave of base cards and of every card that the set's upgrade levels can make of them.
    void PrintUpgradeableWave(const QString& name, Subjects subjects);

    void Finish();

private:
    Wave& StartWave(const QString& name);
    Card Draft(int subject, int checklistNumber, const Parallel& parallel) const;
    void NameSubject(Card& card, int subject) const;
    void Print(Card card, Variant& variant);
    void PrintUpgrades(int subject, int checklistNumber, const std::vector<CardLayer>& layers);
    Upgrade DescribeUpgrade(const std::vector<CardLayer>& layers) const;
    int CardsFromLevel(int level) const;
    QString CardIdAfter(int skipped) const;

    Catalogue& catalogue;
    SetPlan plan;
    int cardLimit;
    int checklistLength = 0;
};

} // namespace Vexlin::Sandbox
