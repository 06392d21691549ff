#pragma once

#include "ui/widgets/panels/EnhanceablePanel.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin {

/// The list of saved searches that a search bar can open in place of the keyboard.
class ISearchHistoryPanel {
public:
    virtual ~ISearchHistoryPanel() = default;

    virtual bool HasSearches() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// A search bar that folds away. Opening it offers the history or the keyboard; closing it clears the search.
class EnhanceableSearchbar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Closes at once and silently.
    void Reset();

protected:
    void Awake() override;

private:
    void OnMaximize();
    void OnMinimize();
    void CloseHistory();

    AUTHORED_REF(Searchbar, searchbar);
    AUTHORED_REQUIRED(EnhanceablePanel, enhanceablePanel);
    AUTHORED_REF(ISearchHistoryPanel, searchHistoryPanel);
};

} // namespace Vexlin
