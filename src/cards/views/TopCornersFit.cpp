/*
 * Fits two card corners to each other: `Follow` connects `Fit` to the sizes and settings it reads,
 * and `Fit` works out a scale and a `y` afresh on each signal. It writes only the marks' `y` and
 * `scale`, whose signals are not connected here.
 */
#include "cards/views/TopCornersFit.h"

#include <QQuickItem>

namespace Vexlin::Collectibles {
namespace {

/// The least share of their scale that the marks shrink to beside the badges.
constexpr qreal LeastBesideShare = 0.75;

} // namespace

bool TopCornersFit::Follow() {
    QQuickItem* const column = marks->Item();
    QQuickItem* const row = badges->Item();
    if (!column->parentItem()) {
        return false;
    }
    for (QQuickItem* const corner : {column, row}) {
        connect(corner, &QQuickItem::implicitWidthChanged, this, &TopCornersFit::Fit);
    }
    connect(row, &QQuickItem::yChanged, this, &TopCornersFit::Fit);
    connect(row, &QQuickItem::heightChanged, this, &TopCornersFit::Fit);
    connect(column->parentItem(), &QQuickItem::widthChanged, this, &TopCornersFit::Fit);
    for (const auto changed :
         {&TopCornersFit::fullWidthChanged, &TopCornersFit::marginChanged, &TopCornersFit::gapChanged}) {
        connect(this, changed, this, &TopCornersFit::Fit);
    }
    return true;
}

void TopCornersFit::Fit() {
    QQuickItem* const column = marks->Item();
    const QQuickItem* const row = badges->Item();
    if (!column || !row || !column->parentItem()) {
        return;
    }
    const qreal width = column->parentItem()->width();
    const qreal own = std::min(qreal(1), width / fullWidth);
    const qreal marksWidth = column->implicitWidth();
    const qreal badgesWidth = row->implicitWidth();
    // Implicit widths leave the scale out. An empty corner means the card's scale applies, and
    // marks of no width are never divided by. With fullWidth 320, width 240, margin and gap 10,
    // badges 150 and marks 100, own is 0.75 and beside is (240 - 20 - 10 - 150) / 100 = 0.6.
    const qreal beside = marksWidth > 0 && badgesWidth > 0
                             ? std::min(own, (width - 2 * margin - gap - badgesWidth) / marksWidth)
                             : own;
    // In that example the limit is 0.75 * 0.75 = 0.5625, so 0.6 stays beside; badges 160 wide give
    // 0.5 and send the marks under at 0.75.
    const bool under = beside < LeastBesideShare * own;
    column->setY(under ? row->y() + row->height() + gap : margin);
    column->setScale(under ? own : beside);
}

} // namespace Vexlin::Collectibles
