/*
 * Decides whether the desktop has a program for a URL scheme, and hands calls and text messages to
 * such a program as "tel:" and "sms:" addresses through a UrlOpener. hasSchemeHandler first reads
 * every mimeapps.list in the config and applications folders, then each *.desktop entry in the
 * applications folders; the first file that names the type ends the search.
 */
#include "DesktopDevices.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace nuvo {

namespace {

// Whether one line "key=value;value" of an XDG file names the MIME type.
bool lineLists(QStringView line, QStringView key, const QString& mimeType)
{
    if (!line.startsWith(key))
        return false;
    // Empty values are dropped, so "MimeType=text/plain;x-scheme-handler/tel;" yields two values,
    // each compared after trimming.
    const auto values = line.mid(key.size()).split(u';', Qt::SkipEmptyParts);
    for (QStringView v : values) {
        if (v.trimmed() == mimeType)
            return true;
    }
    return false;
}

bool fileLists(const QString& path, const QString& mimeType, bool desktopEntry)
{
    QFile file(path);
    // A file that is missing or cannot be read counts as not naming the type.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    const auto lines = QStringView(text).split(u'\n');
    // Trimming each line also drops a trailing '\r', so CRLF files match too.
    for (QStringView line : lines) {
        line = line.trimmed();
        // In a mimeapps.list only "x-scheme-handler/tel=some.desktop" counts; a bare
        // "x-scheme-handler/tel=" with nothing after '=' does not.
        if (desktopEntry) {
            if (lineLists(line, u"MimeType=", mimeType))
                return true;
        } else if (line.startsWith(mimeType + u'=') && !line.mid(mimeType.size() + 1).isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

bool hasSchemeHandler(const QString& scheme)
{
    const QString mimeType = QStringLiteral("x-scheme-handler/") + scheme;
    QStringList lists;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ConfigLocation))
        lists << dir + QStringLiteral("/mimeapps.list");
    const QStringList applications =
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& dir : applications)
        lists << dir + QStringLiteral("/mimeapps.list");
    for (const QString& list : lists) {
        if (fileLists(list, mimeType, false))
            return true;
    }
    for (const QString& dir : applications) {
        // Only regular files directly in the folder are searched; subfolders are not.
        const QStringList entries = QDir(dir).entryList({QStringLiteral("*.desktop")}, QDir::Files);
        for (const QString& entry : entries) {
            if (fileLists(dir + u'/' + entry, mimeType, true))
                return true;
        }
    }
    return false;
}

void TelLinkDialer::call(const QString& number)
{
    // '+' stays literal and everything else is encoded, so " +1 555 " becomes "tel:+1%20555".
    m_opener.open(QStringLiteral("tel:") +
                  QString::fromLatin1(QUrl::toPercentEncoding(number.trimmed(), "+")));
}

void SmsLinkSender::send(const QString& number, const QString& text)
{
    // The text is fully encoded, so a "?" or "&" in it stays inside the body.
    m_opener.open(QStringLiteral("sms:") +
                  QString::fromLatin1(QUrl::toPercentEncoding(number.trimmed(), "+")) +
                  QStringLiteral("?body=") + QString::fromLatin1(QUrl::toPercentEncoding(text)));
}

} // namespace nuvo
