#pragma once

#include "ui/widgets/deeplinks/DeepLinkSimpleButton.h"

#include <QHash>
#include <QUrl>

namespace Vexlin {

class Image;

/// The icon and text of one deep-link type.
class DeepLinkInfoMap : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The deep-link type.
    AUTHORED(QString, key);
    AUTHORED(QUrl, icon);
    AUTHORED(QString, text);
    /// The term has a singular form (for links with arguments) and a plural one.
    AUTHORED(bool, isTextPlural, false);
};

/// A deep-link button with an icon, and its own icon and text for each deep-link type.
class DeepLinkButton : public DeepLinkSimpleButton {
    Q_OBJECT
    QML_ELEMENT

public:
    bool InitView(const QString& deeplinkType, const QString& deeplink, std::optional<uint> number,
                  const QString& linkText, TextLookup* textLookup) override;
    bool SupportsPluralFor(const QString& deeplinkType) const override;

protected:
    void Awake() override;

private:
    void InitializeTable() const;
    const DeepLinkInfoMap* EntryFor(const QString& deeplinkType) const;

    AUTHORED_REQUIRED(Image, image);
    AUTHORED_REF(SceneObject, imageRoot);
    AUTHORED(QUrl, defaultIcon);
    AUTHORED_LIST(DeepLinkInfoMap, infoMap);

    mutable QHash<QString, const DeepLinkInfoMap*> infoMapping;
    mutable bool initialized = false;
};

} // namespace Vexlin
