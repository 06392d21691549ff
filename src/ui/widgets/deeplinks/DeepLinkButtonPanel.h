#pragma once

#include "engine/objects/Component.h"
#include "ui/pools/MonoBehaviourPool.h"
#include "ui/widgets/deeplinks/DeepLinkSimpleButton.h"

#include <memory>

namespace Vexlin {

class GridLayoutGroup;

/// A row or grid of deep-link buttons built from a list of links: it filters and orders them, numbers the
/// ones that would read the same, and forwards their taps as its own `DeeplinkClicked`.
class DeepLinkButtonPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using LinkAndText = std::pair<QString, QString>;

    Event<QString> DeeplinkClicked;

    int Show(const QStringList& deepLinks, TextLookup* deepLinkTextLookup);
    /// Rebuilds the panel and returns how many buttons it shows; 0 without a template, leaving the old ones.
    int Show(const QList<LinkAndText>& deepLinks, TextLookup* deepLinkTextLookup);
    const QList<Ref<DeepLinkSimpleButton>>& Buttons() const { return deepLinkButtons; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Candidate {
        QString deeplink;
        QString type;
        QString linkText;
    };

    QList<Candidate> Candidates(const QList<LinkAndText>& deepLinks) const;
    void TakeDownButtons();
    Ref<DeepLinkSimpleButton> TakeButton();
    /// Any button of the template, to ask what its kind supports.
    Ref<DeepLinkSimpleButton> SampleButton();
    int ColumnCountFor(int buttonCount) const;
    void UpdateSpacing();

    AUTHORED_EXPECTED_TEMPLATE(deepLinkButtonTemplate);
    AUTHORED_EXPECTED(SceneObject, container);
    AUTHORED_REF(GridLayoutGroup, grid);
    /// Widens the grid's column spacing on screens wider than the reference phone.
    AUTHORED(bool, adjustHorizontalSpacing, true);
    AUTHORED(int, constraintCount, 1);
    /// 0: no limit.
    AUTHORED(int, maxButtonCount, 0);
    /// Keeps only the types in the filter, in the filter's order.
    AUTHORED(bool, applySortingAsInFilter, false);
    /// Whole links, arguments included.
    AUTHORED(QStringList, deepLinkKeyFilter);
    AUTHORED(QStringList, deepLinkKeyBlackList);

    std::unique_ptr<MonoBehaviourPool<DeepLinkSimpleButton>> deepLinkButtonPool;
    QList<Ref<DeepLinkSimpleButton>> deepLinkButtons;
    int initialConstraintCount = 1;
    float initialHorizontalSpacing = 0;
};

} // namespace Vexlin
