#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// What lies over the screens at the right end of their top row, such as the profile bar's own buttons while
/// the bar is hidden: the top row of every container keeps that much room free, so that nothing covers its
/// buttons.
class TopRowOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal reservedWidth READ ReservedWidth WRITE SetReservedWidth NOTIFY reservedWidthChanged)

public:
    using QObject::QObject;

    qreal ReservedWidth() const { return reservedWidth; }
    void SetReservedWidth(qreal width);

signals:
    void reservedWidthChanged();

private:
    qreal reservedWidth = 0;
};

} // namespace Vexlin
