#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace nuvo {

// Whether a connection protects the login and the files with TLS (explicit,
// AUTH TLS on the same port). WhenOffered uses it when the server answers AUTH
// TLS and speaks plain FTP when the server refuses it; Required ends the
// connection before the login when the server refuses. A certificate that fails
// verification always fails the connection.
enum class FtpTls { WhenOffered, Required, Off };

// The built-in server account; the program's is fixed when it is built.
struct FtpAccount {
    QString host;
    QString user;
    QString password;
    int port = 21;
    FtpTls tls = FtpTls::WhenOffered;
    // PEM certificates trusted instead of the system's store: an authority, or
    // the server's own certificate. Empty: the system's store.
    QByteArray trustedCertificates;
};

// One entry of a folder listing.
struct FtpEntry {
    QString name;
    bool isFile = false;
};

enum class FtpTransferType { Binary, Ascii };

// A folder listing longer than this is refused whole: 32 MiB holds some 350 000
// entries, far beyond a store folder with a picture for each of 100 000 products.
constexpr qint64 kMaxFtpListingBytes = qint64(32) << 20;

// What failed on this side in the last step, where the server is not to blame.
struct FtpLocalFailure {
    enum class Kind { None, File, ListingTooLarge };
    Kind kind = Kind::None;
    QString path;   // the local file, for Kind::File
    QString detail; // the system's error text
};

// Bytes moved so far and the size expected (0 when unknown).
using FtpProgress = std::function<void(qint64 done, qint64 total)>;
// Asked over and over while a step runs; true ends the step at once, and it fails.
using FtpAbort = std::function<bool()>;

// One FTP client: a control connection that lives for one whole transfer.
// Remote paths are absolute. Each call returns false when its step failed.
class FtpClient {
public:
    virtual ~FtpClient() = default;
    virtual bool connectAndLogin(const FtpAccount& account) = 0;
    // The folder the server reported as current right after the login.
    virtual QString homeFolder() const = 0;
    // Changes the remote folder and reads back from the server where it is now.
    virtual bool changeDirectory(const QString& path) = 0;
    virtual QString currentDirectory() const = 0;
    // Lists the current remote folder.
    virtual bool list(QList<FtpEntry>& entries) = 0;
    // Fetches a remote file; the local file is created anew before the server answers.
    // A file that arrived whole, as long as the server announced, counts as fetched
    // even when the server's final reply never comes.
    virtual bool retrieve(const QString& remotePath, const QString& localPath) = 0;
    // Sends a local file with APPE: creates the remote file or appends to it.
    virtual bool append(const QString& localPath, const QString& remotePath) = 0;
    virtual bool remove(const QString& remotePath) = 0;
    // Sends a local file with STOR: creates the remote file or replaces it.
    virtual bool store(const QString& localPath, const QString& remotePath) = 0;
    // RNFR then RNTO; both paths are in the same folder.
    virtual bool rename(const QString& fromPath, const QString& toPath) = 0;
    // DELE that also succeeds when the server says there is no such file (550).
    virtual bool removeIfPresent(const QString& remotePath) = 0;
    virtual FtpLocalFailure localFailure() const = 0;
    // QUIT when still connected, then disconnect.
    virtual void close() = 0;
    virtual bool isConnected() const = 0;
    virtual void setProgress(FtpProgress progress) = 0;
    virtual void setAbort(FtpAbort abort) = 0;
};

class FtpClientFactory {
public:
    virtual ~FtpClientFactory() = default;
    virtual std::unique_ptr<FtpClient> create(FtpTransferType type) = 0;
};

} // namespace nuvo
