#pragma once

#include "sandbox/frame/Http.h"

#include <QPointer>
#include <QTcpSocket>

namespace Vexlin::Sandbox {

/// Answers one request, at once or later. Qt's own responder can neither outlive its handler nor misbehave
/// on demand.
class Responder {
public:
    Responder(QTcpSocket* socket, const HttpRequest& request);

    /// Whether the client still waits.
    bool IsOpen() const;

    void Send(const HttpResponse& response) const;

    /// Closes the connection without a byte of answer.
    void HangUp() const;

    /// Begins an answer and closes the connection in the middle of it.
    void BreakOff() const;

private:
    QPointer<QTcpSocket> socket;
    bool headOnly;
};

} // namespace Vexlin::Sandbox
