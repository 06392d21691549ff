#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/missions/presentation/tabs/TabMissionSO.h"

#include <QColor>
#include <QUrl>

namespace Vexlin {

/// One look of a mission tab's cell as a design asset: the missions it is for, the templates of the cell's
/// three parts and the pictures and tints of its background and outline.
class TabMissionItemDefinitionSO : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    TabMissionFilter GetFilter() const { return myFilter ? myFilter->Get() : TabMissionFilter(); }
    const ObjectTemplate& GetItemBaseView() const { return itemBaseView; }
    const ObjectTemplate& GetExpansionView() const { return expansionView; }
    const ObjectTemplate& GetFooterView() const { return footerView; }
    const QUrl& GetBackgroundimage() const { return backgroundImage; }
    const QColor& GetBackgroundTint() const { return backgroundTint; }
    const QUrl& GetOutlineSprite() const { return outlineImage; }
    const QColor& GetOutlineTint() const { return outlineTint; }

    AUTHORED_REF(TabMissionFilterData, myFilter);
    AUTHORED_TEMPLATE(itemBaseView);
    AUTHORED_TEMPLATE(expansionView);
    AUTHORED_TEMPLATE(footerView);
    /// None keeps the cell's plain box.
    AUTHORED(QUrl, backgroundImage);
    AUTHORED(QColor, backgroundTint, QColor(Qt::white));
    AUTHORED(QUrl, outlineImage);
    AUTHORED(QColor, outlineTint, QColor(Qt::white));
};

} // namespace Vexlin
