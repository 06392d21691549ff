#pragma once

#include "engine/objects/AuthoredRef.h"
#include "engine/objects/RequiredFields.h"

#include <QObject>
#include <QQmlParserStatus>

namespace Vexlin {

/// The base of the small objects that QML declares beside items to size or place one of them by the others,
/// where bindings on one another would be worked out again at each change of each input. Once QML has set its
/// fields, it connects what it follows and fits at once: it follows the items it was declared with, for as
/// long as they and it live, while its values may change at any time. A reference that it needs is
/// `AUTHORED_REQUIRED`: one left unset is reported as QML completes the fit, which then does nothing.
class ItemFit : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;

    void classBegin() override {}
    void componentComplete() override {
        if (!Detail::HasRequiredFields(*this)) {
            Detail::CheckRequiredFields(*this);
        } else if (Follow()) {
            Fit();
        }
    }

protected:
    /// Connects the changes that the fit depends on to `Fit`, once every required field is known to be set;
    /// false where there is nothing to follow yet.
    virtual bool Follow() = 0;
    virtual void Fit() = 0;
};

} // namespace Vexlin
