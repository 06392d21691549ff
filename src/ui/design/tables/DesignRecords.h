#pragma once

#include "engine/controls/Sprite.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/text/Color.h"
#include "ui/design/tables/BaseRecord.h"

#include <QFont>

// The kinds of value in the design tables. Their assets ship with the app, so a record holds an asset's
// address or name, and whoever loads the asset shares it for as long as they keep it.
namespace Vexlin {

struct AlphaRecord : BaseRecord {
    RECORD(AlphaRecord, BaseRecord);
    FIELD(float, Alpha, "alpha");
};

/// A role, such as "disabled", that points to an opacity.
struct AlphaReferenceRecord : BaseRecord {
    RECORD(AlphaReferenceRecord, BaseRecord);
    FIELD(QString, AlphaVariant, "alphaVariant", IdGenerator::InvalidId);

    std::optional<float> Alpha() const;
};

struct ColorRecord : BaseRecord {
    RECORD(ColorRecord, BaseRecord);
    /// "#RRGGBB" or "#RRGGBBAA".
    FIELD(QString, color);

    /// White when none is given.
    Color GetColor() const { return Color::TryParse(color).value_or(Color::White()); }
};

/// A role, such as "accent", that points to a colour of the palette.
struct ColorReferenceRecord : BaseRecord {
    RECORD(ColorReferenceRecord, BaseRecord);
    FIELD(QString, ColorType, "colorType", IdGenerator::InvalidId);
    FIELD(QString, ColorVariant, "colorVariant", IdGenerator::InvalidId);

    std::optional<Color> GetColor() const;
};

struct IconRecord : BaseRecord {
    RECORD(IconRecord, BaseRecord);
    /// The name of a glyph of the icon font, or a picture's address.
    FIELD(QString, icon);

    Sprite Icon() const;
};

/// Names a group of icons or of text styles.
struct TypeRecord : BaseRecord {
    RECORD(TypeRecord, BaseRecord);
};

struct TypographyRecord : BaseRecord {
    RECORD(TypographyRecord, BaseRecord);
    /// The font's family.
    FIELD(QString, font);
    FIELD(int, weight, "weight", QFont::Normal);
    /// Extra room after each letter, in canvas units.
    FIELD(float, tracking);
    /// The smallest and the largest size.
    FIELD(QList<float>, sizeMinMax);

    float MinSize() const { return sizeMinMax.value(0); }
    float MaxSize() const { return sizeMinMax.value(1); }
    /// At the largest size.
    QFont Font() const;
};

struct ImageRecord : BaseRecord {
    RECORD(ImageRecord, BaseRecord);
    /// The picture's address.
    FIELD(QString, icon);

    Sprite Image() const { return Sprite::Load(QUrl(icon)); }
};

struct PrefabRecord : BaseRecord {
    RECORD(PrefabRecord, BaseRecord);
    /// The name of a QML file.
    FIELD(QString, prefab);

    ObjectTemplate Prefab() const { return ObjectTemplate::Named(prefab); }
};

/// A distance, a size or a duration.
struct MetricRecord : BaseRecord {
    RECORD(MetricRecord, BaseRecord);
    FIELD(float, value);
};

/// A ready-made control.
struct SaffelComponentRecord : BaseRecord {
    RECORD(SaffelComponentRecord, BaseRecord);
    /// The name of a QML file.
    FIELD(QString, view);

    ObjectTemplate View() const { return ObjectTemplate::Named(view); }
};

struct ButtonComponentRecord : SaffelComponentRecord {
    RECORD(ButtonComponentRecord, SaffelComponentRecord);
};

struct GenericComponentRecord : SaffelComponentRecord {
    RECORD(GenericComponentRecord, SaffelComponentRecord);
};

using AlphaReferenceVariantRecord = VariantRecord<AlphaReferenceRecord>;
using ColorVariantRecord = VariantRecord<ColorRecord>;
using ColorReferenceVariantRecord = VariantRecord<ColorReferenceRecord>;
using IconVariantRecord = VariantRecord<IconRecord>;
using TypographyVariantRecord = VariantRecord<TypographyRecord>;
using ImageVariantRecord = VariantRecord<ImageRecord>;
using PrefabVariantRecord = VariantRecord<PrefabRecord>;
using MetricVariantRecord = VariantRecord<MetricRecord>;
using ButtonComponentVariantRecord = VariantRecord<ButtonComponentRecord>;
using GenericComponentVariantRecord = VariantRecord<GenericComponentRecord>;

} // namespace Vexlin
