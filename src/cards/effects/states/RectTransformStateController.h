/*
 * Declares how rectangle layouts are authored and switched. Each `KeyPairRectTransformState`
 * converts its authored Qt values into one `RectTransformState`. The controller gathers these
 * through `SavedStates`, and the inherited look-up picks the one to apply to `target`.
 */
#pragma once

#include "cards/effects/states/ObjectStateController.h"
#include "ui/art/RectMeshController.h"
#include "ui/art/RectTransformState.h"

#include <QQuaternion>
#include <QRectF>
#include <QVector2D>
#include <QVector3D>

namespace Vexlin::Collectibles {

/// One authored rectangle layout under its state key.
class KeyPairRectTransformState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    RectTransformState State() const;

    AUTHORED(QString, key);
    AUTHORED(QVector3D, position);
    AUTHORED(QVector3D, eulerAngles);
    // One on each axis rather than zero, so an entry that leaves the scale out does not shrink the
    // target to nothing.
    AUTHORED(QVector3D, scale, 1, 1, 1);
    AUTHORED(QVector2D, anchoredPosition);
    AUTHORED(QVector2D, anchorMin);
    AUTHORED(QVector2D, anchorMax, 1, 1);
    AUTHORED(QVector2D, sizeDelta);
    AUTHORED(QVector2D, pivot, 0.5, 0.5);
    AUTHORED(QRectF, rect);
    AUTHORED(float, rectScale, 0.1F);
};

/// Moves and sizes a rectangle between authored layouts, and fits a flat mesh to it when one follows it.
class RectTransformStateController : public GenericObjectStateController<RectTransformState> {
    Q_OBJECT
    QML_ELEMENT

public:
    using GenericObjectStateController::GenericObjectStateController;

    void Initialize() override;

protected:
    QList<std::pair<QString, RectTransformState>> SavedStates() const override;
    Task<TaskOutcome> Load(RectTransformState data) override;
    TaskOutcome Save(RectTransformState& data) override;

private:
    AUTHORED_REF(SceneObject, target);
    AUTHORED_LIST(KeyPairRectTransformState, savedStates);
    AUTHORED_REF(RectMeshController, meshController);
    // Set by `Initialize`; while it is false, `Load` leaves the mesh alone.
    bool hasMeshController = false;
};

} // namespace Vexlin::Collectibles
