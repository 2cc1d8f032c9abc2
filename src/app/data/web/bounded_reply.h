#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <chrono>
#include <limits>

namespace tavrimo {

// Holds one reply to limits the transfer time limit cannot give (it only fires when nothing
// arrives): an overall deadline, and caps on the body it collects. A body of a success status
// above its cap ends the transfer; of another status, only the first bytes are kept and the
// transfer ends there. Create it right after sending, before the event loop runs.
class BoundedReply : public QObject {
public:
    struct Limits {
        std::chrono::milliseconds deadline;
        qint64 maxBodyBytes = std::numeric_limits<qint64>::max();
        qint64 maxErrorBodyBytes = std::numeric_limits<qint64>::max();
    };
    enum class Breach {
        none,
        deadline, // the reply was aborted at the deadline
        tooLarge, // a success body passed its cap; the reply was aborted
    };

    BoundedReply(QNetworkReply *reply, Limits limits);

    Breach breach() const { return m_breach; }
    // An error body longer than its cap was cut there (and the transfer ended).
    bool errorBodyCut() const { return m_errorBodyCut; }
    // The body collected so far and whatever is still buffered (within the caps).
    QByteArray takeBody();

private:
    void collect();
    void abortFor(Breach breach);
    bool successStatus() const;

    QNetworkReply *m_reply;
    Limits m_limits;
    QByteArray m_body;
    Breach m_breach = Breach::none;
    bool m_errorBodyCut = false;
};

// Whether the reply's error means the transfer itself failed (connection, TLS, time, a cut or
// undecodable body) rather than stating the HTTP status or a redirect that was not followed.
// Under a success status every error is a failed transfer.
bool isTransportFailure(QNetworkReply::NetworkError error, int status);

} // namespace tavrimo
