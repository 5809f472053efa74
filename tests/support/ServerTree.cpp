/*
 * Builds, on disk under one public_html folder, the files a test server serves to the app. Keyed
 * records become lines "x" + key + two blanks + value, which are encoded and packed into the
 * directory archive or a store's catalogue archive. Pictures are drawn in memory as JPEG. Every
 * write goes through writeFile() or writeZip() and reports success as a bool.
 */
#include "ServerTree.h"

#include "ZipWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace nuvo::test {

ServerTree::ServerTree(const QString& publicHtml)
    : m_publicHtml(publicHtml)
{
    // The folder is created at construction, so later writes into it need no prior step.
    QDir().mkpath(m_publicHtml);
}

QString ServerTree::keyedLine(const QString& key, const QString& value)
{
    // Key "1_1" and value "12" give "x1_1  12".
    return u'x' + key + QStringLiteral("  ") + value;
}

QStringList ServerTree::keyedLines(const QList<KeyedRecord>& records)
{
    // Records are flattened in order, with no separator between one record and the next.
    QStringList lines;
    for (const KeyedRecord& record : records)
        for (const auto& [key, value] : record)
            lines.append(keyedLine(key, value));
    return lines;
}

KeyedRecord ServerTree::category(const QString& number, const QString& name)
{
    // Key "1_5" tells the kinds apart: "2" here, "1" for a store.
    return {{u"1_1"_s, number}, {u"1_2"_s, name}, {u"1_5"_s, u"2"_s}};
}

KeyedRecord ServerTree::store(const QString& number, const QString& name, const QString& category,
                              const QString& folder, const QString& parent)
{
    // The parent is always written as "3_1", with an empty value when none is given.
    return {{u"1_1"_s, number}, {u"1_2"_s, name},   {u"1_4"_s, category},
            {u"1_5"_s, u"1"_s}, {u"2_9"_s, folder}, {u"3_1"_s, parent}};
}

bool ServerTree::writeFile(const QString& relativePath, const QByteArray& bytes) const
{
    // Parent folders are created on the way. The write succeeds only if the file opens and every
    // byte is written, and opening it write-only replaces any earlier contents.
    const QString path = m_publicHtml + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString ServerTree::storeFolderPath(const QString& storeFolder) const
{
    return m_publicHtml + u'/' + storeFolder;
}

bool ServerTree::writeDirectory(const QList<KeyedRecord>& records, TextEncoding encoding) const
{
    return writeDirectoryLines(keyedLines(records), encoding);
}

bool ServerTree::writeDirectoryLines(const QStringList& lines, TextEncoding encoding) const
{
    // The archive holds a single member, the encoded and joined lines.
    return writeZip(m_publicHtml + QStringLiteral("/actaswq.zip"),
                    {{QStringLiteral("actaswq.json"), encodeText(joinLines(lines), encoding)}});
}

QByteArray ServerTree::drawPicture(const QColor& colour, const QString& label, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // The text is a third of the image height: 45 pixels at the default 240 by 135.
    font.setPixelSize(size.height() / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, label);
    // Painting is ended before the image is saved, so the drawn text is in the JPEG bytes.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

bool ServerTree::writeStorePicture(const QString& parent, const QString& number,
                                   const QColor& colour, const QString& label) const
{
    // With no parent the picture lands at the top as "<number>.jpg"; otherwise it goes in
    // "<parent>/<number>.jpg".
    const QString folder = parent.isEmpty() ? QString() : parent + u'/';
    return writeFile(folder + number + QStringLiteral(".jpg"), drawPicture(colour, label));
}

bool ServerTree::writeCatalogue(const QString& storeFolder, const QString& number,
                                const QStringList& lines, const QList<ZipMember>& extra) const
{
    // The store folder is created before the archive is written into it.
    QDir().mkpath(storeFolderPath(storeFolder));
    // The catalogue text is the first member, followed by any extra members in the order given.
    QList<ZipMember> members{
        {number + QStringLiteral(".jsn"), encodeText(joinLines(lines), TextEncoding::Utf8Bom)}};
    members += extra;
    return writeZip(storeFolderPath(storeFolder) + u'/' + number + QStringLiteral(".zip"), members);
}

bool ServerTree::writeBranches(const QString& storeFolder, const QString& number,
                               const QStringList& lines) const
{
    // The branch file sits beside the archive: number 709 gives "709br.jsn".
    return writeFile(storeFolder + u'/' + number + QStringLiteral("br.jsn"),
                     encodeText(joinLines(lines), TextEncoding::Utf8Bom));
}

bool ServerTree::writeStatus(const QString& storeFolder, const QString& date) const
{
    // The date is written as plain UTF-8, without the encoding step used for the catalogue and
    // branch files.
    return writeFile(storeFolder + QStringLiteral("/stdates.txt"), date.toUtf8());
}

} // namespace nuvo::test
