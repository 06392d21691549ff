#pragma once

#include "ui/design/tables/IdGenerator.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Tokens name a value of the design tables. In QML: `tint.type: "theme"; tint.variant: "accent"`.
namespace Vexlin {

struct SaffelData {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER Type)
    Q_PROPERTY(QString variant MEMBER Variant)

public:
    /// The id of a record, and of one of its variants.
    QString Type = IdGenerator::InvalidId;
    QString Variant = IdGenerator::InvalidId;

    /// A token that was never filled in. Controllers treat it as no token.
    bool IsEmpty() const { return IdGenerator::NamesNothing(Type) && IdGenerator::NamesNothing(Variant); }

    bool operator==(const SaffelData&) const = default;
};

struct AlphaTokenData : SaffelData {
    Q_GADGET
};

struct ColorTokenData : SaffelData {
    Q_GADGET
};

struct TypographyTokenData : SaffelData {
    Q_GADGET
};

struct ImageCustomElementData : SaffelData {
    Q_GADGET
};

struct PrefabCustomElementData : SaffelData {
    Q_GADGET
};

namespace IconSizes {
Q_NAMESPACE
QML_ELEMENT

enum class Size { Unspecified, Sm, Md, Lg, Xl };
Q_ENUM_NS(Size)

/// The edge's length in canvas units; 0 for `Unspecified`.
float Dimension(Size size);

} // namespace IconSizes

/// QML gives one as `Icons.mail`, C++ as `IconTokenData::Named("mail")`.
struct IconTokenData : SaffelData {
    Q_GADGET

public:
    static IconTokenData Named(const QString& name);

    /// Lets QML assign an icon's address to a property of this type.
    static void AcceptAddresses();

    /// Without one, the icon is shown at the size of the one before it.
    std::optional<IconSizes::Size> IconSize;

    bool operator==(const IconTokenData&) const = default;
};

/// An icon that brings its own size.
struct ExtendedIconTokenData : IconTokenData {
    using Size = IconSizes::Size;

    ExtendedIconTokenData(const QString& type, const QString& variant, Size size = Size::Md)
        : IconTokenData{{type, variant}, size} {}
};

struct AlphaColorTokenData {
    Q_GADGET
    Q_PROPERTY(Vexlin::ColorTokenData color MEMBER Color)
    Q_PROPERTY(Vexlin::AlphaTokenData alpha MEMBER Alpha)

public:
    ColorTokenData Color;
    AlphaTokenData Alpha;

    bool operator==(const AlphaColorTokenData&) const = default;
};

} // namespace Vexlin
