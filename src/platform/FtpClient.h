#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace nuvo {

// The built-in server account; the program's is fixed when it is built.
struct FtpAccount {
    QString host;
    QString user;
    QString password;
    int port = 21;
};

// One entry of a folder listing.
struct FtpEntry {
    QString name;
    bool isFile = false;
};

enum class FtpTransferType { Binary, Ascii };

// One FTP client: a control connection that lives for one whole transfer.
// Each call returns false when its step failed; the connection is then closed
// or left for close() to end.
class FtpClient {
public:
    virtual ~FtpClient() = default;
    virtual bool connectAndLogin(const FtpAccount& account) = 0;
    // The folder the server reported as current right after the login.
    virtual QString homeFolder() const = 0;
    // Changes the remote folder and reads it back from the server.
    virtual bool changeDirectory(const QString& path) = 0;
    virtual QString currentDirectory() const = 0;
    virtual bool list(QList<FtpEntry>& entries) = 0;
    virtual bool retrieve(const QString& remoteName, const QString& localPath) = 0;
    virtual bool append(const QString& localPath, const QString& remoteName) = 0;
    virtual bool remove(const QString& remoteName) = 0;
    // QUIT when still connected, then disconnect.
    virtual void close() = 0;
    virtual bool isConnected() const = 0;
};

class FtpClientFactory {
public:
    virtual ~FtpClientFactory() = default;
    virtual std::unique_ptr<FtpClient> create(FtpTransferType type) = 0;
};

} // namespace nuvo
