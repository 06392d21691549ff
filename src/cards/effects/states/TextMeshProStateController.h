#pragma once

#include "cards/effects/states/ObjectStateController.h"
#include "engine/rendering/Material.h"
#include "engine/typography/TextItem.h"

#include <QVector4D>

namespace Vexlin::Collectibles {

/// The groups of a text's settings that a state may carry: `TextStates.Color` in templates.
namespace TextStates {
Q_NAMESPACE
QML_ELEMENT

enum class StateOptions { Font = 0, FontStyle = 1, Alignment = 2, Color = 3, Margin = 4, Wrapping = 5 };
Q_ENUM_NS(StateOptions)
} // namespace TextStates

/// A text's look in one state. Only the groups of settings that a controller tracks are applied or recorded.
struct TmpTextConfigState {
    using StateOptions = TextStates::StateOptions;

    QFont font;
    Ref<Material> fontMaterial;
    int fontSize = 0;
    int fontSizeMin = 0;
    int fontSizeMax = 0;
    bool enableAutoSizing = false;
    bool bold = false;
    bool italic = false;
    float characterSpacing = 0;
    QColor color = Qt::white;
    float alpha = 1;
    bool enableVertexGradient = false;
    /// Top left, top right, bottom left, bottom right.
    std::array<QColor, 4> colorGradient{Qt::white, Qt::white, Qt::white, Qt::white};
    TextItem::HAlignment horizontalAlignment = TextItem::AlignLeft;
    TextItem::VAlignment verticalAlignment = TextItem::AlignTop;
    bool enableWordWrapping = false;
    TextItem::ElideMode overflowMode = TextItem::ElideNone;
    /// Left, top, right, bottom.
    QVector4D margin;

    void SetConfig(TextItem& text, const QList<StateOptions>& trackedStates) const;
    void UpdateText(const TextItem& text, const QList<StateOptions>& trackedStates);
};

/// One authored text look under its state key.
class KeyPairTmpTextState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    TmpTextConfigState State() const;

    AUTHORED(QString, key);
    AUTHORED(QFont, font);
    AUTHORED_REF(Material, fontMaterial);
    AUTHORED(int, fontSize, 42);
    AUTHORED(int, fontSizeMin, 24);
    AUTHORED(int, fontSizeMax, 0);
    AUTHORED(bool, enableAutoSizing, false);
    AUTHORED(bool, bold, false);
    AUTHORED(bool, italic, false);
    AUTHORED(float, characterSpacing, 0);
    AUTHORED(QColor, color, Qt::white);
    AUTHORED(float, alpha, 1);
    AUTHORED(bool, enableVertexGradient, false);
    AUTHORED(QList<QColor>, colorGradient);
    AUTHORED(Vexlin::TextItem::HAlignment, horizontalAlignment, TextItem::AlignLeft);
    AUTHORED(Vexlin::TextItem::VAlignment, verticalAlignment, TextItem::AlignTop);
    AUTHORED(bool, enableWordWrapping, false);
    AUTHORED(Vexlin::TextItem::ElideMode, overflowMode, TextItem::ElideNone);
    AUTHORED(QVector4D, margin);
};

/// Switches a text between authored looks: font, style, colour, alignment, margins and wrapping, as far as
/// `filteredValueStates` says.
class TextMeshProStateController : public GenericObjectStateController<TmpTextConfigState> {
    Q_OBJECT
    QML_ELEMENT

public:
    using GenericObjectStateController::GenericObjectStateController;

protected:
    QList<std::pair<QString, TmpTextConfigState>> SavedStates() const override;
    Task<TaskOutcome> Load(TmpTextConfigState data) override;
    TaskOutcome Save(TmpTextConfigState& data) override;

private:
    QList<TmpTextConfigState::StateOptions> Tracked() const;

    AUTHORED_REF(TextItem, target);
    AUTHORED_LIST(KeyPairTmpTextState, savedStates);
    /// The groups the states carry, as `TextStates.Color` and the like.
    AUTHORED(QList<int>, filteredValueStates);
};

} // namespace Vexlin::Collectibles
