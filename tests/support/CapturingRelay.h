#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

namespace nuvo::test {

// A TCP relay on 127.0.0.1 in front of a server's port that keeps every byte the
// clients send through it: what anyone on the wire could read.
class CapturingRelay {
public:
    explicit CapturingRelay(int serverPort);
    ~CapturingRelay();
    CapturingRelay(const CapturingRelay&) = delete;
    CapturingRelay& operator=(const CapturingRelay&) = delete;

    int port() const { return m_port; }
    QByteArray captured() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

} // namespace nuvo::test
