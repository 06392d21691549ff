#pragma once

#include "ui/design/tables/IdGenerator.h"

#include <QObject>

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

/// QML gives one as `Icons.mail`, C++ as `IconTokenData::Named("mail")`.
struct IconTokenData : SaffelData {
    Q_GADGET

public:
    static IconTokenData Named(const QString& name);

    /// Lets QML assign an icon's address to a property of this type.
    static void AcceptAddresses();
};

/// An icon together with the size at which it is shown.
struct ExtendedIconTokenData : IconTokenData {
    Q_GADGET
    Q_PROPERTY(Size size MEMBER IconSize)

public:
    enum class Size { Unspecified, Sm, Md, Lg, Xl };
    Q_ENUM(Size)

    ExtendedIconTokenData() = default;
    ExtendedIconTokenData(const QString& type, const QString& variant, Size size)
        : IconTokenData{{type, variant}}, IconSize(size) {}

    Size IconSize = Size::Md;

    /// The edge's length in canvas units; 0 for `Unspecified`.
    float Dimension() const;

    bool operator==(const ExtendedIconTokenData&) const = default;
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
