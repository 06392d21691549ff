#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Vexlin::Sandbox {

struct HttpRequest {
    QString Header(const QString& name) const { return headers.value(name.toLower()); }

    QString method;
    QString host;
    QString path;                   ///< Decoded, without the leading slash.
    QByteArray query;               ///< Still encoded.
    QMap<QString, QString> headers; ///< By lower-case name.
    QByteArray body;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    QByteArray contentType = "application/json";
    QByteArray entityTag;
    bool closesConnection = false; ///< Says so, for a client that would send more on it.
};

} // namespace Vexlin::Sandbox
