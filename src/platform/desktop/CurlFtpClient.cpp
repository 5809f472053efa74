#include "CurlFtpClient.h"

#include "FtpListing.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <curl/curl.h>

#include <cerrno>
#include <cstring>

#include <sys/statvfs.h>

namespace nuvo {

namespace {

constexpr int kPollMilliseconds = 10;

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

void ensureCurlGlobal()
{
    static CurlGlobal global;
}

// Every byte of a path segment but the unreserved ones is percent-encoded, so
// blanks, "#", "?", "%" and ";" in names reach the server as they are.
QByteArray encodeSegment(const QString& segment)
{
    return segment.toUtf8().toPercentEncoding(QByteArray(), QByteArray());
}

// A listing collected up to a cap; past it the transfer stops and nothing is kept.
struct ListingBuffer {
    QByteArray data;
    qint64 limit = 0;
    bool over = false;
};

size_t writeToBuffer(char* data, size_t size, size_t count, void* target)
{
    auto* buffer = static_cast<ListingBuffer*>(target);
    if (buffer->data.size() + qint64(size * count) > buffer->limit) {
        buffer->over = true;
        buffer->data.clear();
        return 0;
    }
    buffer->data.append(data, qsizetype(size * count));
    return size * count;
}

// A downloaded file, bounded by the room the disk has for it.
struct FileSink {
    QFile& file;
    qint64 room; // -1: unknown
    bool& over;
};

size_t writeToFile(char* data, size_t size, size_t count, void* target)
{
    auto* sink = static_cast<FileSink*>(target);
    const qint64 n = qint64(size * count);
    if (sink->room >= 0 && sink->file.pos() + n > sink->room) {
        sink->over = true;
        return 0;
    }
    return size_t(sink->file.write(data, n));
}

// The bytes a file in folder may take so that the disk keeps its reserve; -1 when
// the free space cannot be read.
qint64 roomIn(const QString& folder, qint64 reserve)
{
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return -1;
    return std::max<qint64>(qint64(disk.f_bavail) * qint64(disk.f_frsize) - reserve, 0);
}

size_t readFromFile(char* data, size_t size, size_t count, void* file)
{
    const qint64 n = static_cast<QFile*>(file)->read(data, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

// An absolute folder path with single slashes and none at the end ("/" for the root).
QString joinedPath(const QString& base, const QString& path)
{
    QStringList segments = base.split(u'/', Qt::SkipEmptyParts);
    segments += path.split(u'/', Qt::SkipEmptyParts);
    return u'/' + segments.join(u'/');
}

} // namespace

CurlFtpClient::CurlFtpClient(int replyTimeoutSeconds)
    : m_replyTimeout(replyTimeoutSeconds)
{
    ensureCurlGlobal();
}

CurlFtpClient::~CurlFtpClient()
{
    close();
}

QByteArray CurlFtpClient::urlFor(const QString& absolutePath, bool folder) const
{
    QByteArray url = m_base + "/%2F";
    QByteArrayList parts;
    for (const QString& segment : absolutePath.split(u'/', Qt::SkipEmptyParts))
        parts.append(encodeSegment(segment));
    url += parts.join('/');
    if (folder && !parts.isEmpty())
        url += '/';
    return url;
}

void CurlFtpClient::prepare(const QByteArray& url)
{
    m_localFailure = {};
    curl_easy_reset(m_easy);
    curl_easy_setopt(m_easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(m_easy, CURLOPT_USERNAME, m_user.constData());
    curl_easy_setopt(m_easy, CURLOPT_PASSWORD, m_password.constData());
    applyTls();
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(m_easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_replyTimeout));
    // A data connection that stalls is not covered by the reply time-out.
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, long(m_replyTimeout));
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &CurlFtpClient::onReply);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_easy, CURLOPT_XFERINFOFUNCTION, &CurlFtpClient::onProgress);
    curl_easy_setopt(m_easy, CURLOPT_XFERINFODATA, this);
    m_replies.clear();
    m_announced = -1;
}

// Every step sets the same TLS options: libcurl reuses the control connection
// only for a step whose TLS settings match it.
void CurlFtpClient::applyTls()
{
    if (m_tls == FtpTls::Off)
        return;
    // TRY falls back to plain FTP only when the server refuses AUTH; a failed
    // handshake or verification still fails the step.
    curl_easy_setopt(m_easy, CURLOPT_USE_SSL,
                     long(m_tls == FtpTls::Required ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(m_easy, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_trusted.isEmpty()) {
        // The configured certificates replace the system's store.
        curl_blob blob{m_trusted.data(), size_t(m_trusted.size()), CURL_BLOB_COPY};
        curl_easy_setopt(m_easy, CURLOPT_CAINFO_BLOB, &blob);
        curl_easy_setopt(m_easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(m_easy, CURLOPT_CAPATH, nullptr);
    }
}

size_t CurlFtpClient::onReply(char* data, size_t size, size_t count, void* self)
{
    QByteArray line(data, qsizetype(size * count));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    auto* client = static_cast<CurlFtpClient*>(self);
    // Only the SIZE asked by askSize() is answered with 213 in a step.
    if (line.startsWith("213 ") && client->m_announced < 0) {
        bool number = false;
        const qint64 announced = line.mid(4).trimmed().toLongLong(&number);
        if (number && announced >= 0)
            client->m_announced = announced;
        // A file the disk has no room for is not asked for at all.
        if (client->m_room >= 0 && client->m_announced > client->m_room) {
            client->m_overRoom = true;
            return 0;
        }
    }
    client->m_replies.append(line);
    return size * count;
}

curl_slist* CurlFtpClient::askSize(const QString& remotePath)
{
    const QByteArray name = remotePath.mid(remotePath.lastIndexOf(u'/') + 1).toUtf8();
    // A line break in a name would end the command and start another. A refused
    // SIZE ("*") does not fail the step: the size is then unknown, as before.
    if (name.contains('\r') || name.contains('\n') || name.contains('\0'))
        return nullptr;
    return curl_slist_append(nullptr, ("*SIZE " + name).constData());
}

int CurlFtpClient::onProgress(void* self, long long dltotal, long long dlnow, long long ultotal,
                              long long ulnow)
{
    auto* client = static_cast<CurlFtpClient*>(self);
    const qint64 total =
        dltotal + ultotal > 0 ? dltotal + ultotal : std::max<qint64>(client->m_announced, 0);
    client->m_stepSize = std::max<qint64>({dltotal, ultotal, client->m_announced});
    if (client->m_progress)
        client->m_progress(dlnow + ulnow, total);
    return client->mustStop() ? 1 : 0;
}

bool CurlFtpClient::mustStop()
{
    if (m_abort && m_abort())
        return true;
    const qint64 limitMs = m_stepSize > 0
                               ? (m_replyTimeout + m_stepSize / kSlowestRate) * qint64(1000)
                               : 2 * qint64(m_replyTimeout) * 1000;
    if (QDeadlineTimer::current().deadline() - m_stepStarted > limitMs)
        m_stepTimedOut = true;
    return m_stepTimedOut;
}

bool CurlFtpClient::perform()
{
    m_stepStarted = QDeadlineTimer::current().deadline();
    m_stepSize = 0;
    m_stepTimedOut = false;
    if (m_abort && m_abort()) {
        m_lastResult = int(CURLE_ABORTED_BY_CALLBACK);
        return false;
    }
    curl_multi_add_handle(m_multi, m_easy);
    int running = 1;
    CURLMcode mc = CURLM_OK;
    // Between replies libcurl does not ask the progress callback, so the loop asks too.
    bool stopped = false;
    while (running && mc == CURLM_OK && !stopped) {
        mc = curl_multi_perform(m_multi, &running);
        if (running && mc == CURLM_OK)
            mc = curl_multi_poll(m_multi, nullptr, 0, kPollMilliseconds, nullptr);
        stopped = running && mustStop();
    }
    CURLcode result = mc == CURLM_OK ? CURLE_OK : CURLE_RECV_ERROR;
    if (stopped)
        result = m_stepTimedOut ? CURLE_OPERATION_TIMEDOUT : CURLE_ABORTED_BY_CALLBACK;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == m_easy)
            result = msg->data.result;
    }
    curl_multi_remove_handle(m_multi, m_easy);
    m_lastResult = int(result);
    return result == CURLE_OK;
}

namespace {
// Whether the login's replies show a server that took AUTH TLS (234) and then
// refused to protect the data connections. On a protected control connection
// libcurl sends PBSZ and PROT right after the login's 230, so the second final
// reply after it is the answer to PROT.
bool protectionRefused(const QList<QByteArray>& replies)
{
    bool protectedControl = false;
    int sinceLogin = -1;
    for (const QByteArray& line : replies) {
        // Only the last line of a reply ("230 text", not "230-text") ends it.
        if (line.size() < 4 || line.at(3) != ' ')
            continue;
        if (line.startsWith("234"))
            protectedControl = true;
        else if (protectedControl && sinceLogin < 0 && line.startsWith("230"))
            sinceLogin = 0;
        else if (sinceLogin >= 0 && ++sinceLogin == 2)
            return !line.startsWith('2');
    }
    return false;
}
} // namespace

bool CurlFtpClient::connectAndLogin(const FtpAccount& account)
{
    close();
    m_easy = curl_easy_init();
    m_multi = curl_multi_init();
    if (!m_easy || !m_multi)
        return false;
    m_base = "ftp://" + account.host.toUtf8() + ':' + QByteArray::number(account.port);
    m_user = account.user.toUtf8();
    m_password = account.password.toUtf8();
    m_tls = account.tls;
    m_trusted = account.trustedCertificates;

    prepare(m_base + '/');
    curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
    // FEAT tells whether the server lists folders with MLSD; a refusal is harmless. A
    // server's features do not change between transfers, so it is asked once.
    const bool askFeatures = m_featuresOf != m_base;
    curl_slist* feat = askFeatures ? curl_slist_append(nullptr, "*FEAT") : nullptr;
    curl_easy_setopt(m_easy, CURLOPT_POSTQUOTE, feat);
    const bool ok = perform();
    curl_slist_free_all(feat);
    if (!ok)
        return false;
    // libcurl goes on with open data connections when a server that took AUTH TLS
    // refuses PROT P: the connection ends here instead.
    if (protectionRefused(m_replies)) {
        close();
        return false;
    }
    m_connected = true;
    char* entry = nullptr;
    if (curl_easy_getinfo(m_easy, CURLINFO_FTP_ENTRY_PATH, &entry) != CURLE_OK || !entry)
        return false;
    m_home = QString::fromUtf8(entry);
    m_cwd = m_home;
    if (askFeatures) {
        m_mlsd = false;
        for (const QByteArray& line : m_replies) {
            if (line.trimmed().toUpper().startsWith("MLST"))
                m_mlsd = true;
        }
        m_featuresOf = m_base;
    }
    return true;
}

bool CurlFtpClient::changeDirectory(const QString& path)
{
    if (!m_connected)
        return false;
    // The folder is named from the root on every later step, so the path asked for
    // is the current folder once the server accepts the CWD: no PWD round trip.
    const QString target = joinedPath(path.startsWith(u'/') ? QString() : m_cwd, path);
    prepare(urlFor(target, true));
    curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
    if (!perform())
        return false;
    m_cwd = target;
    return true;
}

bool CurlFtpClient::list(QList<FtpEntry>& entries)
{
    entries.clear();
    m_localFailure = {};
    if (!m_connected)
        return false;
    ListingBuffer buffer;
    buffer.limit = m_listingLimit;
    prepare(urlFor(m_cwd, true));
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &writeToBuffer);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, &buffer);
    if (m_mlsd)
        curl_easy_setopt(m_easy, CURLOPT_CUSTOMREQUEST, "MLSD");
    const bool ok = perform();
    if (buffer.over)
        m_localFailure.kind = FtpLocalFailure::Kind::ListingTooLarge;
    if (!ok)
        return false;
    entries = parseFtpListing(buffer.data, m_mlsd ? FtpListingForm::Mlsd : FtpListingForm::List);
    return true;
}

bool CurlFtpClient::retrieve(const QString& remotePath, const QString& localPath)
{
    // The local file is created anew before the server is asked. Unbuffered, so
    // that a full disk stops the transfer at once and is seen as this side's failure.
    m_localFailure = {};
    QFile file(localPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_localFailure = {FtpLocalFailure::Kind::File, localPath, file.errorString()};
        return false;
    }
    if (!m_connected)
        return false;
    prepare(urlFor(remotePath, false));
    // No server, lying or endless, may fill this device's disk.
    m_room = roomIn(QFileInfo(localPath).absolutePath(), m_diskReserve);
    m_overRoom = false;
    FileSink sink{file, m_room, m_overRoom};
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, &sink);
    // libcurl would stop reading at the size SIZE gave and call the file whole: a
    // server that understates it (a file still being written there) would pass its
    // first bytes for the whole file. The size is asked here instead, and the end
    // of the data connection ends the file; the two must agree.
    curl_easy_setopt(m_easy, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_slist* size = askSize(remotePath);
    curl_easy_setopt(m_easy, CURLOPT_PREQUOTE, size);
    bool ok = perform();
    curl_slist_free_all(size);
    m_room = -1;
    const bool written = file.error() == QFileDevice::NoError;
    file.close();
    if (m_overRoom) {
        // Nothing of a file the disk has no room for stays to take the reserve.
        QFile::remove(localPath);
        m_localFailure = {FtpLocalFailure::Kind::File, localPath,
                          QString::fromLocal8Bit(std::strerror(ENOSPC))};
        return false;
    }
    if (!written || file.error() != QFileDevice::NoError) {
        m_localFailure = {FtpLocalFailure::Kind::File, localPath, file.errorString()};
        return false;
    }
    curl_off_t received = 0;
    curl_easy_getinfo(m_easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    const bool asAnnounced = m_announced >= 0 && received == m_announced;
    if (ok)
        return m_announced < 0 || asAnnounced;
    // Every announced byte arrived and only the server's last reply is missing.
    const bool started = std::any_of(m_replies.cbegin(), m_replies.cend(), [](const auto& l) {
        return l.startsWith("150") || l.startsWith("125");
    });
    return started && asAnnounced && m_lastResult != CURLE_PARTIAL_FILE;
}

bool CurlFtpClient::send(const QString& localPath, const QString& remotePath, bool append)
{
    m_localFailure = {};
    if (!m_connected)
        return false;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_localFailure = {FtpLocalFailure::Kind::File, localPath, file.errorString()};
        return false;
    }
    prepare(urlFor(remotePath, false));
    curl_easy_setopt(m_easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_easy, CURLOPT_APPEND, append ? 1L : 0L);
    curl_easy_setopt(m_easy, CURLOPT_READFUNCTION, &readFromFile);
    curl_easy_setopt(m_easy, CURLOPT_READDATA, &file);
    curl_easy_setopt(m_easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    // A server may keep part of a file and still answer 226 (a full disk it does not
    // own up to): a new file's size is asked back, and must be what was sent.
    curl_slist* size = append ? nullptr : askSize(remotePath);
    curl_easy_setopt(m_easy, CURLOPT_POSTQUOTE, size);
    const bool ok = perform();
    curl_slist_free_all(size);
    if (file.error() != QFileDevice::NoError) {
        m_localFailure = {FtpLocalFailure::Kind::File, localPath, file.errorString()};
        return false;
    }
    return ok && (m_announced < 0 || m_announced == file.size());
}

bool CurlFtpClient::append(const QString& localPath, const QString& remotePath)
{
    return send(localPath, remotePath, true);
}

bool CurlFtpClient::store(const QString& localPath, const QString& remotePath)
{
    return send(localPath, remotePath, false);
}

bool CurlFtpClient::command(const QString& remotePath, const QList<QByteArray>& commands)
{
    if (!m_connected)
        return false;
    const qsizetype slash = remotePath.lastIndexOf(u'/');
    const QString folder = slash < 0 ? m_cwd : remotePath.left(slash);
    curl_slist* list = nullptr;
    for (const QByteArray& line : commands) {
        // A line break in a name would end the command and start another.
        if (line.contains('\r') || line.contains('\n') || line.contains('\0')) {
            curl_slist_free_all(list);
            return false;
        }
        list = curl_slist_append(list, line.constData());
    }
    prepare(urlFor(folder, true));
    curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m_easy, CURLOPT_POSTQUOTE, list);
    const bool ok = perform();
    curl_slist_free_all(list);
    return ok;
}

namespace {
QByteArray nameIn(const QString& remotePath)
{
    return remotePath.mid(remotePath.lastIndexOf(u'/') + 1).toUtf8();
}
} // namespace

bool CurlFtpClient::remove(const QString& remotePath)
{
    return command(remotePath, {"DELE " + nameIn(remotePath)});
}

bool CurlFtpClient::removeIfPresent(const QString& remotePath)
{
    if (remove(remotePath))
        return true;
    // 550: no such file. Anything else (or no reply at all) is a failure.
    return m_lastResult == CURLE_QUOTE_ERROR && !m_replies.isEmpty() &&
           m_replies.last().startsWith("550");
}

bool CurlFtpClient::rename(const QString& fromPath, const QString& toPath)
{
    return command(fromPath, {"RNFR " + nameIn(fromPath), "RNTO " + nameIn(toPath)});
}

void CurlFtpClient::close()
{
    // Cleaning up the multi handle closes its cached connection with QUIT.
    if (m_multi) {
        curl_multi_cleanup(m_multi);
        m_multi = nullptr;
    }
    if (m_easy) {
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    m_connected = false;
}

} // namespace nuvo
