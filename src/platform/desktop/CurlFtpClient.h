#pragma once

#include "FtpClient.h"

#include <QByteArray>
#include <QList>

typedef void CURL;
typedef void CURLM;
struct curl_slist;

namespace nuvo {

// An FTP client on libcurl. One easy handle, driven through its own multi handle
// with a short poll, keeps one control connection and one login for a whole
// transfer; close() sends QUIT and disconnects.
class CurlFtpClient final : public FtpClient {
public:
    // replyTimeoutSeconds bounds the wait for each server reply, and for progress
    // on a data connection. A step whose size is known also ends after
    // replyTimeoutSeconds + size / kSlowestRate seconds; one whose size is not
    // known (a listing, a server that announces none) after twice replyTimeoutSeconds.
    explicit CurlFtpClient(int replyTimeoutSeconds = 60);
    ~CurlFtpClient() override;
    CurlFtpClient(const CurlFtpClient&) = delete;
    CurlFtpClient& operator=(const CurlFtpClient&) = delete;

    bool connectAndLogin(const FtpAccount& account) override;
    QString homeFolder() const override { return m_home; }
    bool changeDirectory(const QString& path) override;
    QString currentDirectory() const override { return m_cwd; }
    bool list(QList<FtpEntry>& entries) override;
    bool retrieve(const QString& remotePath, const QString& localPath) override;
    bool append(const QString& localPath, const QString& remotePath) override;
    bool remove(const QString& remotePath) override;
    bool store(const QString& localPath, const QString& remotePath) override;
    bool rename(const QString& fromPath, const QString& toPath) override;
    bool removeIfPresent(const QString& remotePath) override;
    FtpLocalFailure localFailure() const override { return m_localFailure; }
    void close() override;
    bool isConnected() const override { return m_connected; }
    void setProgress(FtpProgress progress) override { m_progress = std::move(progress); }
    void setAbort(FtpAbort abort) override { m_abort = std::move(abort); }

    // The slowest average a transfer of known size may keep, in bytes per second.
    static constexpr qint64 kSlowestRate = 4096;

    // The libcurl result of the last step, for diagnostics and tests.
    int lastResult() const { return m_lastResult; }
    // Tests lower the listing cap to try it without a huge folder.
    void setListingLimit(qint64 bytes) { m_listingLimit = bytes; }
    // Free disk that a download must leave; tests raise it past the free disk.
    static constexpr qint64 kDiskReserve = qint64(256) << 20;
    void setDiskReserve(qint64 bytes) { m_diskReserve = bytes; }

private:
    struct Io;
    bool perform();
    bool send(const QString& localPath, const QString& remotePath, bool append);
    // Runs commands on the folder of remotePath after changing into it.
    bool command(const QString& remotePath, const QList<QByteArray>& commands);
    bool mustStop();
    void prepare(const QByteArray& url);
    void applyTls();
    QByteArray urlFor(const QString& absolutePath, bool folder) const;
    static size_t onReply(char* data, size_t size, size_t count, void* self);
    // Asks SIZE of the file on the control connection within the coming step; its
    // answer is in m_announced once the step has run (-1: not answered).
    curl_slist* askSize(const QString& remotePath);
    static int onProgress(void* self, long long dltotal, long long dlnow, long long ultotal,
                          long long ulnow);

    int m_replyTimeout;
    CURL* m_easy = nullptr;
    CURLM* m_multi = nullptr;
    QByteArray m_base;
    QByteArray m_user;
    QByteArray m_password;
    FtpTls m_tls = FtpTls::WhenOffered;
    QByteArray m_trusted;
    QString m_home;
    QString m_cwd;
    bool m_connected = false;
    bool m_mlsd = false;
    QByteArray m_featuresOf; // the server m_mlsd was learnt from
    int m_lastResult = 0;
    QList<QByteArray> m_replies;
    FtpLocalFailure m_localFailure;
    qint64 m_listingLimit = kMaxFtpListingBytes;
    FtpProgress m_progress;
    FtpAbort m_abort;
    qint64 m_stepStarted = 0;
    qint64 m_stepSize = 0;
    bool m_stepTimedOut = false;
    // The size the server gave for the file of this step.
    qint64 m_announced = -1;
    qint64 m_diskReserve = kDiskReserve;
    // What a download may write (-1: no bound), and whether it wanted more.
    qint64 m_room = -1;
    bool m_overRoom = false;
};

class CurlFtpClientFactory final : public FtpClientFactory {
public:
    explicit CurlFtpClientFactory(int replyTimeoutSeconds = 60)
        : m_replyTimeout(replyTimeoutSeconds)
    {}
    // Both clients move bytes unchanged: libcurl's ASCII mode rewrites line ends
    // on Linux, and every reader here accepts any line end.
    std::unique_ptr<FtpClient> create(FtpTransferType) override
    {
        auto client = std::make_unique<CurlFtpClient>(m_replyTimeout);
        client->setListingLimit(m_listingLimit);
        client->setDiskReserve(m_diskReserve);
        return client;
    }
    void setListingLimit(qint64 bytes) { m_listingLimit = bytes; }
    void setDiskReserve(qint64 bytes) { m_diskReserve = bytes; }

private:
    int m_replyTimeout;
    qint64 m_listingLimit = kMaxFtpListingBytes;
    qint64 m_diskReserve = CurlFtpClient::kDiskReserve;
};

} // namespace nuvo
