#pragma once

#include "engine/objects/Component.h"
#include "features/collection/data/SearchHistory.h"

namespace Vexlin {
class Button;
} // namespace Vexlin

namespace Vexlin::Search {

/// Saves the search term that a card's info shows as a pinned search of its source.
class SearchHistoryCopyButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The button can be pressed only with a term.
    void SetTerm(const QString& term);
    const QString& Term() const { return displayTerm; }

protected:
    void Awake() override;

private:
    void OnCopy();

    /// A `SearchHistory::Source`.
    AUTHORED(int, source, 0);
    AUTHORED_REQUIRED(Button, copyButton);

    QString displayTerm;
};

} // namespace Vexlin::Search
