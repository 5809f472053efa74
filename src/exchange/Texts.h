#pragma once

#include <QString>

// The system's own captions and messages, spelled exactly as users see them,
// blanks included. Every window and operation takes its texts from here.
namespace nuvo::texts {

// Main window
inline const QString mainCaption = QStringLiteral("nuvomart");
inline const QString tabCompanies = QStringLiteral("الشركات");
inline const QString tabAbout = QStringLiteral("حول البرنامج");
inline const QString tabGoogle = QStringLiteral("غوغل");
inline const QString tabShopping = QStringLiteral("التسوق");

// Profile edits and their placeholders
inline const QString placeholderName = QStringLiteral("ادخل اسمك");
inline const QString placeholderMobile = QStringLiteral("ادخل رقم الموبايل");
inline const QString placeholderCity = QStringLiteral("المدينة");
inline const QString placeholderAddress = QStringLiteral("العنوان");
inline const QString labelCity = QStringLiteral("المدينة");
inline const QString labelName = QStringLiteral("الاسم");
inline const QString labelMobile = QStringLiteral("الموبايل");

// Tab "الشركات"
inline const QString nuvoMart = QStringLiteral("Nuvo Mart");
inline const QString companies = QStringLiteral("الشركات");
inline const QString updateDirectory = QStringLiteral("اضغط هنا لتحديث الدليل");
inline const QString password = QStringLiteral("Password");

// Tab "حول البرنامج"
inline const QString previousDay = QStringLiteral("اليوم السابق");
inline const QString nextDay = QStringLiteral("اليوم التالي");
inline const QString noteArea = QStringLiteral("الملاحظات");
inline const QString coverPicture = QStringLiteral("صورة الغلاف");
inline const QString textMessage = QStringLiteral("رسالة نصية");
inline const QString send = QStringLiteral("ارسال");
inline const QString receive = QStringLiteral("استقبال");
inline const QString whatsApp = QStringLiteral("واتس آب");
inline const QString clear = QStringLiteral("مسح");
inline const QString logs = QStringLiteral("logs");
inline const QString open = QStringLiteral("فتح");
inline const QString google = QStringLiteral("غوغل");
inline const QString sendMyLocation = QStringLiteral("ارسال موقعي");
inline const QString enableSending = QStringLiteral("تفعيل الارسال");
inline const QString dash = QStringLiteral("-");
inline const QString glFromFtp = QStringLiteral("gl from ftp");
inline const QString putToFtp = QStringLiteral("put to ftp");
inline const QString connect = QStringLiteral("Connect");
inline const QString openLatin = QStringLiteral("Open");
inline const QString serverName = QStringLiteral("server name");
inline const QString save = QStringLiteral("Save");
inline const QString sendingCountdown = QStringLiteral("العد التنازلي للارسال");

// Tab "غوغل"
inline const QString triggerDistance = QStringLiteral("Trigger Distance");
inline const QString accuracy = QStringLiteral("Accuracy");
inline const QString latitude = QStringLiteral("Latitude");
inline const QString longitude = QStringLiteral("Longitude");
inline const QString map = QStringLiteral("الخريطة");

// Tab "التسوق"
inline const QString storePicture = QStringLiteral("صورة المتجر");
inline const QString storeHeadline = QStringLiteral("انت تتسوق من شركة Orvantec للبرمجيات");
inline const QString doubleDash = QStringLiteral("--");
inline const QString reports = QStringLiteral("تقارير");
inline const QString camera = QStringLiteral("كاميرا");
inline const QString pictures = QStringLiteral("صور");
inline const QString startShopping = QStringLiteral("ابدا التسوق");
inline const QString messageToStore = QStringLiteral("رسالة الى المتجر");
inline const QString call = QStringLiteral("اتصال");
inline const QString whats = QStringLiteral("واتس");
inline const QString message = QStringLiteral("رسالة");
inline const QString page = QStringLiteral("صفحة");
inline const QString socialPage = QStringLiteral("الصفحة الاجتماعية");
inline const QString storeOnMap = QStringLiteral("موقع المتجر");
inline const QString video = QStringLiteral("فيديو");
inline const QString professionalPage = QStringLiteral("الصفحة المهنية");
inline const QString share = QStringLiteral("مشاركة");
inline const QString updateProducts = QStringLiteral(" اضغط هنا لتحديث المنتجات");
inline const QString storeStatus = QStringLiteral("اضعط هنا لمعرفة اخر التحديثات وحالة المتجر ");

// Other windows
inline const QString shoppingCaption = QStringLiteral("Nuvo Mart");
inline const QString servicesCaption = QStringLiteral("nuvomart");
inline const QString cameraCaption = QStringLiteral("Access Camera");
inline const QString accessCamera = QStringLiteral("Access Camera");
inline const QString takePhoto = QStringLiteral("Take Photo");

} // namespace nuvo::texts

namespace nuvo::texts {

// Transfer messages, in English as the server exchange has always shown them.
inline const QString notConnected = QStringLiteral("not connected.");
inline const QString directoryNotExist = QStringLiteral("directory not exist.");
inline const QString fileNotExist = QStringLiteral("file not exist at all.");

// A name from outside that is not one plain file or folder name.
inline const QString invalidName =
    QStringLiteral("اسم غير صالح لملف او مجلد: \"%1\". لم يتم حفظ او حذف اي شيء.");

} // namespace nuvo::texts

namespace nuvo::texts {

// Directory update and store card
inline const QString pleaseWait = QStringLiteral("يرجى الانتظار لحظات");
inline const QString dataFetched = QStringLiteral("تم جلب البيانات");
inline const QString youAreShoppingAt = QStringLiteral("انت تتسوق من ");
inline const QString currentlyAt = QStringLiteral("حاليا موقع:");
inline const QString writeAMessage = QStringLiteral("اكنب رسالة");
inline const QString storeStatusReset =
    QStringLiteral("اضعط هنا لمعرفة اخر التحديثات وحالة المتجر");

// Status check and catalogue update
inline const QString noUpdate = QStringLiteral("لايوجد اي تحديث عن المعلومات");
inline const QString pleaseUpdate = QStringLiteral("يرجى تحديث المعلومات");
inline const QString loaded = QStringLiteral("تم تحميل");
inline const QString linesWord = QStringLiteral("   سطر  ");

} // namespace nuvo::texts

namespace nuvo::texts {
inline const QString search = QStringLiteral("بحث");
} // namespace nuvo::texts
