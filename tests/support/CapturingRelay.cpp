/*
 * Starts relay.py under python3, pointed at a server port, and records every byte clients send
 * into a file in its own temporary folder. The constructor waits for the script's first line,
 * "PORT n", to learn the relay's own port. That port stays 0 if the line never comes. The
 * destructor kills the script, and captured() reads the file back.
 */
#include "CapturingRelay.h"

#include <QFile>

#include <gtest/gtest.h>

namespace nuvo::test {

CapturingRelay::CapturingRelay(int serverPort)
{
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(NUVOMART_TEST_SUPPORT_DIR "/relay.py"),
                     QStringLiteral("--to-port"), QString::number(serverPort),
                     QStringLiteral("--capture"), m_dir.filePath(QStringLiteral("captured"))});
    // The loop ends either once a full line is ready or once the script has exited, so a crashed
    // script cannot leave it waiting for ever.
    while (m_process.state() != QProcess::NotRunning && !m_process.canReadLine())
        m_process.waitForReadyRead(10000);
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT ")) {
        ADD_FAILURE() << "the relay said: " << line.toStdString()
                      << m_process.readAllStandardError().toStdString();
        return;
    }
    // mid(5) drops the "PORT " prefix; "PORT 41234" gives 41234.
    m_port = line.mid(5).toInt();
}

CapturingRelay::~CapturingRelay()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QByteArray CapturingRelay::captured() const
{
    QFile file(m_dir.filePath(QStringLiteral("captured")));
    // Gives an empty array when nothing has been captured yet and the file does not exist.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace nuvo::test
