#include "DemoTree.h"

#include <QDate>

namespace {

using nuvo::test::KeyedRecord;
using nuvo::test::ServerTree;
using nuvo::test::ZipMember;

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

const QStringList kGroups = {"مواد غذائية", "منظفات", "مشروبات", "قرطاسية", "ادوات منزلية"};
const QStringList kProducts = {"رز",      "سكر",         "شاي",  "زيت زيتون", "صابون",
                               "معكرونة", "عصير برتقال", "دفتر", "قلم",       "كاسات"};

QStringList catalogue(const DemoStore& store)
{
    QStringList lines{"0"};
    for (int g = 0; g < kGroups.size(); ++g) {
        lines << ServerTree::keyedLines({{{"1_1", QString::number(9000 + g)},
                                          {"1_2", kGroups[g]},
                                          {"1_3", "0"},
                                          {"1_4", "0"},
                                          {"1_5", "s2"},
                                          {"1_6", "مجموعة " + kGroups[g]},
                                          {"1_7", ""}}});
    }
    for (int i = 0; i < store.products; ++i) {
        const QString name = kProducts[i % kProducts.size()] + " " + QString::number(i + 1);
        lines << ServerTree::keyedLines({{{"1_1", QString::number(10000 + i)},
                                          {"1_2", name},
                                          {"1_3", QString::number(500 + (i * 37) % 9500)},
                                          {"1_4", QString::number(9000 + i % kGroups.size())},
                                          {"1_5", "s1"},
                                          {"1_6", "ملاحظة عن " + name},
                                          {"1_7", ""}}});
    }
    return lines;
}

QStringList branches(const DemoStore& store)
{
    QStringList lines{"branches"};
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
    const QString ownerCodes = QString(21, u'0') + "nv" + "00" + "pw1" + "00" + s.number + "-" +
                               QString::number(index) + ".x";
    return {{"1_1", s.number},
            {"1_2", s.name},
            {"1_3", "حمص"},
            {"1_4", s.category},
            {"1_5", "1"},
            {"1_6", s.description},
            {"1_7", "www.example.com"},
            {"1_8", "09331112" + QString::number(10 + index)},
            {"2_3", ""},
            {"2_4", s.headline},
            {"2_6", ownerCodes},
            {"2_8", "example.com"},
            {"2_9", s.folder},
            {"3_1", s.parent},
            {"3_6", "34.73-36.71"},
            {"3_7", "www.example.com/social"},
            {"3_8", "www.example.com/video"},
            {"3_9", ""},
            {"4_1", "www.example.com/prices"}};
}

} // namespace

namespace nuvo::test {

bool writeDemoTree(const ServerTree& tree)
{

    const QList<DemoStore> stores = {
        {"701", "متجر النور", "16406", "nour", "", "اهلا بكم في متجر النور", "كل ما يحتاجه البيت",
         QColor(0x2e, 0x7d, 0x32), "NR", 40},
        {"702", "سوبر ماركت الامل", "16406", "amal", "homs", "سوبر ماركت الامل في خدمتكم",
         "خضار وفواكه ولحوم", QColor(0x15, 0x65, 0xc0), "AM", 25},
        {"703", "مكتبة المعرفة", "16401", "marefa", "", "مكتبة المعرفة", "كتب وقرطاسية",
         QColor(0x6a, 0x1b, 0x9a), "MR", 15},
        {"704", "مخبز الشام", "16407", "sham", "", "خبز طازج كل يوم", "معجنات وحلويات",
         QColor(0xef, 0x6c, 0x00), "SH", 12},
        {"705", "صيدلية الشفاء", "16407", "shifa", "", "صيدلية الشفاء", "ادوية ومستحضرات",
         QColor(0x00, 0x89, 0x7b), "SF", 10},
        {"706", "مستودع الجملة الكبير", "16406", "jumla", "", "اسعار الجملة لكل المواد",
         "عشرون الف مادة", QColor(0xb7, 0x1c, 0x1c), "JM", 20000},
    };

    QList<KeyedRecord> directory = {ServerTree::category("16406", "المتاجر والمحلات"),
                                    ServerTree::category("16401", "الخدمات والمكتبات"),
                                    ServerTree::category("16407", "المخابز والصيدليات")};
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    bool ok = true;
    for (int i = 0; i < stores.size(); ++i) {
        const DemoStore& s = stores[i];
        directory.append(directoryRecord(s, i));
        const QString folder = s.parent.isEmpty() ? s.folder : s.parent + "/" + s.folder;
        ok &= tree.writeStorePicture(s.parent, s.number, s.colour, s.initials);
        // The first products of each store come with pictures inside the archive.
        QList<ZipMember> pictures;
        for (int p = 0; p < qMin(s.products, 6); ++p)
            pictures.append(
                {QString::number(10000 + p) + ".jpg",
                 ServerTree::drawPicture(s.colour.lighter(100 + 15 * p),
                                         kProducts[p % kProducts.size()], QSize(200, 170))});
        ok &= tree.writeCatalogue(folder, s.number, catalogue(s), pictures);
        for (int n = 1; n <= 3; ++n)
            ok &= tree.writeFile(folder + QStringLiteral("/slide%1.jpg").arg(n),
                                 ServerTree::drawPicture(s.colour.darker(100 + 20 * n),
                                                         s.name + " " + QString::number(n),
                                                         QSize(360, 480)));
        ok &= tree.writeBranches(folder, s.number, branches(s));
        ok &= tree.writeStatus(folder, today);
        // A customer's statement, code "1234".
        ok &= tree.writeFile(folder + "/1234.html",
                             QStringLiteral("1500=0=فاتورة مبيع رقم 17=2026-11-02=\r\n"
                                            "0=500=دفعة نقدية=2026-11-10=\r\n"
                                            "320=0=فاتورة مبيع رقم 23=2026-11-21=")
                                 .toUtf8());
    }
    ok &= tree.writeDirectory(directory);
    return ok;
}

} // namespace nuvo::test
