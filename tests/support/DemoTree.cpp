/*
 * Builds a demo server tree from six hard-coded stores and writes it through ServerTree. For each
 * store it writes a directory record, a drawn store picture, a catalogue archive with pictures for
 * the first products, three slides, a branch file, a status file with today's date and a customer
 * statement. The directory starts with three category records, gets one record per store, and is
 * written last. Results are combined with &=, so every write is still tried after one fails, and
 * the function reports false if any write did.
 */
#include "DemoTree.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

using nuvo::test::KeyedRecord;
using nuvo::test::ServerTree;
using nuvo::test::ZipMember;

// One demo store. Its number names its files, and its folder is placed below parent when parent is
// not empty. Its colour and initials draw its pictures, and products sets how many catalogue
// products it gets.
struct DemoStore {
    QString number;
    QString name;
    QString category;
    QString folder;
    QString parent;
    QString headline;
    QString description;
    QColor colour;
    QString initials;
    int products;
};

const QStringList kGroups = {u"مواد غذائية"_s, u"منظفات"_s, u"مشروبات"_s, u"قرطاسية"_s,
                             u"ادوات منزلية"_s};
const QStringList kProducts = {u"رز"_s,    u"سكر"_s,     u"شاي"_s,         u"زيت زيتون"_s,
                               u"صابون"_s, u"معكرونة"_s, u"عصير برتقال"_s, u"دفتر"_s,
                               u"قلم"_s,   u"كاسات"_s};

// The catalogue starts with a "0" line, then five group records with ids 9000 to 9004, then one
// record per product with id 10000 + i.
QStringList catalogue(const DemoStore& store)
{
    QStringList lines{u"0"_s};
    for (int g = 0; g < kGroups.size(); ++g) {
        lines << ServerTree::keyedLines({{{u"1_1"_s, QString::number(9000 + g)},
                                          {u"1_2"_s, kGroups[g]},
                                          {u"1_3"_s, u"0"_s},
                                          {u"1_4"_s, u"0"_s},
                                          {u"1_5"_s, u"s2"_s},
                                          {u"1_6"_s, u"مجموعة "_s + kGroups[g]},
                                          {u"1_7"_s, QString()}}});
    }
    for (int i = 0; i < store.products; ++i) {
        // Names cycle through the ten product words with a running number; for i = 12 that is
        // kProducts[2] followed by " 13".
        const QString name = kProducts[i % kProducts.size()] + u" "_s + QString::number(i + 1);
        lines << ServerTree::keyedLines({{{u"1_1"_s, QString::number(10000 + i)},
                                          {u"1_2"_s, name},
                                          {u"1_3"_s, QString::number(500 + (i * 37) % 9500)},
                                          {u"1_4"_s, QString::number(9000 + i % kGroups.size())},
                                          {u"1_5"_s, u"s1"_s},
                                          {u"1_6"_s, u"ملاحظة عن "_s + name},
                                          {u"1_7"_s, QString()}}});
    }
    return lines;
}

QStringList branches(const DemoStore& store)
{
    QStringList lines{u"branches"_s};
    // At most the first 20 products get branch lines, two each, so the numbers stay in 520–539 and
    // 540–559 and the two ranges never overlap.
    for (int i = 0; i < qMin(store.products, 20); ++i) {
        lines << QStringLiteral("%1:%2:فرع المدينة").arg(10000 + i).arg(520 + i);
        lines << QStringLiteral("%1:%2:فرع الريف").arg(10000 + i).arg(540 + i);
    }
    return lines;
}

KeyedRecord directoryRecord(const DemoStore& s, int index)
{
    // Owner code "nv" + number (such as "nv701"), second code "pw1" + index, at their
    // fixed positions.
    const QString ownerCodes = QString(21, u'0') + u"nv"_s + u"00"_s + u"pw1"_s + u"00"_s +
                               s.number + u"-"_s + QString::number(index) + u".x"_s;
    return {{u"1_1"_s, s.number},
            {u"1_2"_s, s.name},
            {u"1_3"_s, u"حمص"_s},
            {u"1_4"_s, s.category},
            {u"1_5"_s, u"1"_s},
            {u"1_6"_s, s.description},
            {u"1_7"_s, u"www.example.com"_s},
            {u"1_8"_s, u"09331112"_s + QString::number(10 + index)},
            {u"2_3"_s, QString()},
            {u"2_4"_s, s.headline},
            {u"2_6"_s, ownerCodes},
            {u"2_8"_s, u"example.com"_s},
            {u"2_9"_s, s.folder},
            {u"3_1"_s, s.parent},
            {u"3_6"_s, u"34.73-36.71"_s},
            {u"3_7"_s, u"www.example.com/social"_s},
            {u"3_8"_s, u"www.example.com/video"_s},
            {u"3_9"_s, QString()},
            {u"4_1"_s, u"www.example.com/prices"_s}};
}

} // namespace

namespace nuvo::test {

bool writeDemoTree(const ServerTree& tree)
{

    const QList<DemoStore> stores = {
        {u"701"_s, u"متجر النور"_s, u"16406"_s, u"nour"_s, QString(), u"اهلا بكم في متجر النور"_s,
         u"كل ما يحتاجه البيت"_s, QColor(0x2e, 0x7d, 0x32), u"NR"_s, 40},
        {u"702"_s, u"سوبر ماركت الامل"_s, u"16406"_s, u"amal"_s, u"homs"_s,
         u"سوبر ماركت الامل في خدمتكم"_s, u"خضار وفواكه ولحوم"_s, QColor(0x15, 0x65, 0xc0), u"AM"_s,
         25},
        {u"703"_s, u"مكتبة المعرفة"_s, u"16401"_s, u"marefa"_s, QString(), u"مكتبة المعرفة"_s,
         u"كتب وقرطاسية"_s, QColor(0x6a, 0x1b, 0x9a), u"MR"_s, 15},
        {u"704"_s, u"مخبز الشام"_s, u"16407"_s, u"sham"_s, QString(), u"خبز طازج كل يوم"_s,
         u"معجنات وحلويات"_s, QColor(0xef, 0x6c, 0x00), u"SH"_s, 12},
        {u"705"_s, u"صيدلية الشفاء"_s, u"16407"_s, u"shifa"_s, QString(), u"صيدلية الشفاء"_s,
         u"ادوية ومستحضرات"_s, QColor(0x00, 0x89, 0x7b), u"SF"_s, 10},
        {u"706"_s, u"مستودع الجملة الكبير"_s, u"16406"_s, u"jumla"_s, QString(),
         u"اسعار الجملة لكل المواد"_s, u"عشرون الف مادة"_s, QColor(0xb7, 0x1c, 0x1c), u"JM"_s,
         20000},
    };

    QList<KeyedRecord> directory = {ServerTree::category(u"16406"_s, u"المتاجر والمحلات"_s),
                                    ServerTree::category(u"16401"_s, u"الخدمات والمكتبات"_s),
                                    ServerTree::category(u"16407"_s, u"المخابز والصيدليات"_s)};
    // The status date is the day the tree is written, in yyyy-MM-dd form, so it changes from run
    // to run.
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    bool ok = true;
    for (int i = 0; i < stores.size(); ++i) {
        const DemoStore& s = stores[i];
        directory.append(directoryRecord(s, i));
        // Store 702 has parent "homs", so its files go to "homs/amal". The other stores have no
        // parent and sit at the top.
        const QString folder = s.parent.isEmpty() ? s.folder : s.parent + u"/"_s + s.folder;
        ok &= tree.writeStorePicture(s.parent, s.number, s.colour, s.initials);
        // The first products of each store come with pictures inside the archive.
        QList<ZipMember> pictures;
        // Up to six pictures, named "10000.jpg" to "10005.jpg" to match the first product ids.
        // Each is lightened a further 15 percent, so p = 5 uses lighter(175).
        for (int p = 0; p < qMin(s.products, 6); ++p)
            pictures.append(
                {QString::number(10000 + p) + u".jpg"_s,
                 ServerTree::drawPicture(s.colour.lighter(100 + 15 * p),
                                         kProducts[p % kProducts.size()], QSize(200, 170))});
        ok &= tree.writeCatalogue(folder, s.number, catalogue(s), pictures);
        // Three slides per store, each darker than the last: n = 3 uses darker(160).
        for (int n = 1; n <= 3; ++n)
            ok &= tree.writeFile(folder + QStringLiteral("/slide%1.jpg").arg(n),
                                 ServerTree::drawPicture(s.colour.darker(100 + 20 * n),
                                                         s.name + u" "_s + QString::number(n),
                                                         QSize(360, 480)));
        ok &= tree.writeBranches(folder, s.number, branches(s));
        ok &= tree.writeStatus(folder, today);
        // A customer's statement, code u"1234"_s.
        ok &= tree.writeFile(folder + u"/1234.html"_s,
                             QStringLiteral("1500=0=فاتورة مبيع رقم 17=2026-11-02=\r\n"
                                            "0=500=دفعة نقدية=2026-11-10=\r\n"
                                            "320=0=فاتورة مبيع رقم 23=2026-11-21=")
                                 .toUtf8());
    }
    // Written once, after the loop has appended all six store records to the three categories.
    ok &= tree.writeDirectory(directory);
    return ok;
}

} // namespace nuvo::test
