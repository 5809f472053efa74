/*
 * Builds what the services window shows: the report menu from the store's web folder, the web tool
 * menu, the owner sign-in test, a statement grid laid out from "="-separated lines, and the
 * WhatsApp and store web addresses.
 */
#include "Services.h"

#include "NoteFiles.h"
#include "NumberFormat.h"
#include "Texts.h"

#include <QUrl>

namespace nuvo {

namespace {
constexpr qsizetype kMaxRest = 999;
constexpr int kStatementColumns = 7;
} // namespace

QList<MenuEntry> reportsMenu(const CurrentStore& store)
{
    // Both separators are written even when a folder name is empty.
    const QString url =
        store.webDomain + u'/' + store.parentFolder + u'/' + store.storeFolder + u'/';
    const std::pair<QString, const char*> rows[] = {
        {QStringLiteral("قائمة  باسعار المواد"), "netexp1.html"},
        {QStringLiteral("لائحة الحسابات"), "netexp2.html"},
        {QStringLiteral("ارصدة المواد"), "netexp3.html"},
        {QStringLiteral("لائحة بكميات المواد"), "netexp4.html"},
        {QStringLiteral("جرد المواد"), "netexp5.html"},
        {QStringLiteral("ميزان مراجعة"), "netexp6.html"},
        {QStringLiteral("اسماء وعناوين الزبائن"), "netexp7.html"},
        {QStringLiteral("اسماء واسعار المواد"), "netexp8.html"},
        {QStringLiteral("جداول فواتير المبيع"), "netexp9.html"},
        {QStringLiteral("جداول نقطة المبيع"), "netexp10.html"},
        {QStringLiteral("فاتورة مبيع"), "aninvoice.1.pdf"},
        {QStringLiteral("كشف حساب"), "ankashfac.1.pdf"},
        {QStringLiteral("كشف حساب تفصيلي"), "andtkashf.1.pdf"},
        {QStringLiteral("كشف حساب عملة"), "ancurkashf1.1.pdf"},
        {QStringLiteral("جرد المواد"), "anjard.1.pdf"},
        {QStringLiteral("ميزان مراجعة"), "anmizan.1.pdf"},
        {QStringLiteral("كشف ارصدة"), "anmizrp3.1.pdf"},
        {QStringLiteral("عروض اسعار وصور"), "anpjard.1.pdf"},
    };
    QList<MenuEntry> entries;
    // Each caption is paired with the store address followed by the file name.
    for (const auto& [caption, file] : rows)
        entries.append({caption, url + QLatin1String(file)});
    return entries;
}

QList<MenuEntry> webToolsMenu(const QString& translateHost, const QString& mapsHost,
                              const QString& exchangeRateHost)
{
    return {{QStringLiteral("غوغل ترانسلايت"), translateHost + u'/'},
            {QStringLiteral("غوغل مابز"), mapsHost + QStringLiteral("/maps")},
            {QStringLiteral("تحويل العملات"), exchangeRateHost + QStringLiteral("/ar/")}};
}

bool ownerSignIn(const QString& typed, const QString& ownerCode)
{
    // An empty owner code never signs in. The typed code is trimmed, but the owner code is
    // compared as it stands.
    return !ownerCode.isEmpty() && typed.trimmed() == ownerCode;
}

StatementGrid statementHeadings()
{
    StatementGrid grid;
    grid.rows.append({QString(), texts::debit, texts::credit, texts::description, texts::date,
                      QString(), QString()});
    return grid;
}

void fillStatement(const QStringList& lines, StatementGrid& grid)
{
    // The headings are saved before the grid is cleared. value(0) gives an empty list when the
    // grid has no rows.
    const QStringList headings = grid.rows.value(0);
    grid.rows.clear();
    if (lines.isEmpty())
        return;
    grid.rows.append(headings);
    // One empty seven-cell row is made per line, so skipped lines leave blank rows at the end.
    for (qsizetype i = 0; i < lines.size(); ++i)
        grid.rows.append(QStringList(kStatementColumns));
    int r = 1;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        QStringList fields;
        QString rest = line;
        // Takes up to four fields, each ended by "=", and any text after the fourth "=" is
        // ignored. For example, "100=0=Sale=d1=" gives 100, 0, Sale and d1.
        for (int f = 0; f < 4; ++f) {
            const qsizetype eq = rest.indexOf(u'=');
            if (eq < 0)
                break;
            fields.append(rest.left(eq));
            rest = rest.mid(eq + 1, kMaxRest);
        }
        // A line with fewer than four "=" does not advance r, so the next line fills the same row.
        if (fields.size() < 4)
            continue;
        // A blank debit still advances r, which leaves its row blank.
        if (!fields[0].trimmed().isEmpty()) {
            QStringList& row = grid.rows[r];
            row[1] = formatWhole(double(parseWhole(fields[0])));
            row[2] = formatWhole(double(parseWhole(fields[1])));
            row[3] = fields[2];
            row[4] = fields[3];
        }
        ++r;
    }
}

QString whatsAppMessageAddress(const QString& startPage, const QString& text)
{
    QUrl page(startPage);
    // Replaces the start page's path with "/send".
    page.setPath(QStringLiteral("/send"));
    // Encoded by hand: a query object leaves "+", which the page reads as a blank.
    page.setQuery(QStringLiteral("text=") + queryValue(text));
    // FullyEncoded keeps the percent-encoding done by queryValue in the returned text.
    return page.toString(QUrl::FullyEncoded);
}

QString messageSignature(const QString& customerName)
{
    return texts::signature + customerName.trimmed();
}

QString storeWebAddress(const CurrentStore& store, const QString& file)
{
    // The folders are joined with "/" as they stand, even when they are empty.
    return QStringLiteral("https://") + store.webDomain + u'/' + store.parentFolder + u'/' +
           store.storeFolder + u'/' + file;
}

} // namespace nuvo
