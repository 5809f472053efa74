#pragma once

#include "TextFile.h"
#include "ZipWriter.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

namespace nuvo::test {

// A record of keyed lines, in the order they are written: {"1_1", "12"}, ...
using KeyedRecord = QList<QPair<QString, QString>>;

// Writes what the stores publish below "public_html/": the directory archive,
// store pictures, catalogues (archive and branch file), status dates, slides and
// statements. Tests and the demo build the trees they need with it.
class ServerTree {
public:
    explicit ServerTree(const QString& publicHtml);

    // One keyed line: a leading character, the key, two blanks, the value.
    static QString keyedLine(const QString& key, const QString& value);
    static QStringList keyedLines(const QList<KeyedRecord>& records);

    static KeyedRecord category(const QString& number, const QString& name);
    static KeyedRecord store(const QString& number, const QString& name, const QString& category,
                             const QString& folder, const QString& parent = QString());

    // "actaswq.zip" holding "actaswq.json".
    bool writeDirectory(const QList<KeyedRecord>& records,
                        TextEncoding encoding = TextEncoding::Utf8Bom) const;
    bool writeDirectoryLines(const QStringList& lines,
                             TextEncoding encoding = TextEncoding::Utf8Bom) const;
    // A picture drawn here: a coloured card with the store's initials.
    bool writeStorePicture(const QString& parent, const QString& number, const QColor& colour,
                           const QString& label) const;
    // number + ".zip" holding number + ".jsn" in the store folder.
    // extra: further members of the archive, such as product pictures.
    bool writeCatalogue(const QString& storeFolder, const QString& number, const QStringList& lines,
                        const QList<ZipMember>& extra = {}) const;
    // A picture drawn here, as JPEG bytes: a coloured card with a label.
    static QByteArray drawPicture(const QColor& colour, const QString& label,
                                  QSize size = QSize(240, 135));
    bool writeBranches(const QString& storeFolder, const QString& number,
                       const QStringList& lines) const;
    bool writeStatus(const QString& storeFolder, const QString& date) const;
    bool writeFile(const QString& relativePath, const QByteArray& bytes) const;

    QString storeFolderPath(const QString& storeFolder) const;
    const QString& publicHtml() const { return m_publicHtml; }

private:
    QString m_publicHtml;
};

} // namespace nuvo::test
