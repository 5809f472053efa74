/*
 * Holds every caption, placeholder and message that users see as a named QString constant in
 * nuvo::texts, grouped by the window or operation that shows it. Each is a C++17 inline variable,
 * so every translation unit that includes the header shares one object per name, built by
 * QStringLiteral from literal data. Texts holding %1 or %2 are templates that are filled with
 * QString::arg before display. Constants with the same wording are still separate objects, so
 * changing one leaves the others as they were.
 */
#pragma once

#include <QString>

// The system's own captions and messages, spelled exactly as users see them,
// blanks included. Every window and operation takes its texts from here.
namespace nuvo::texts {

// Main window
inline const QString mainCaption = QStringLiteral("nuvomart");
// Same wording as companies below, but a separate constant, so the tab's caption can change
// without touching companies.
inline const QString tabCompanies = QStringLiteral("الشركات");
inline const QString tabAbout = QStringLiteral("حول البرنامج");
// Same wording as google in the next group; changing one does not change the other.
inline const QString tabGoogle = QStringLiteral("غوغل");
inline const QString tabShopping = QStringLiteral("التسوق");

// Profile edits and their placeholders
inline const QString placeholderName = QStringLiteral("ادخل اسمك");
inline const QString placeholderMobile = QStringLiteral("ادخل رقم الموبايل");
// Same word as labelCity, kept separate so the hint shown in an empty edit and the label beside it
// can differ later.
inline const QString placeholderCity = QStringLiteral("المدينة");
inline const QString placeholderAddress = QStringLiteral("العنوان");
inline const QString labelCity = QStringLiteral("المدينة");
inline const QString labelName = QStringLiteral("الاسم");
inline const QString labelMobile = QStringLiteral("الموبايل");

// Tab "الشركات"
inline const QString nuvoMart = QStringLiteral("Nuvo Mart");
inline const QString companies = QStringLiteral("الشركات");
inline const QString updateDirectory = QStringLiteral("اضغط هنا لتحديث الدليل");
// Stays in Latin letters inside an Arabic group; the text is shown exactly as written.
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
// A single hyphen; doubleDash in the shopping group holds two.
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
// The store's name is fixed inside this sentence, so it is not built from youAreShoppingAt plus a
// name and cannot follow another store.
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
// Begins with a blank that is part of the text, so this caption never compares equal to a trimmed
// copy of itself.
inline const QString updateProducts = QStringLiteral(" اضغط هنا لتحديث المنتجات");
// Ends with a blank; storeStatusReset has the same words without it, so the two compare unequal
// with ==.
inline const QString storeStatus = QStringLiteral("اضغط هنا لمعرفة اخر التحديثات وحالة المتجر ");

// Other windows
inline const QString shoppingCaption = QStringLiteral("Nuvo Mart");
inline const QString servicesCaption = QStringLiteral("nuvomart");
inline const QString cameraCaption = QStringLiteral("Access Camera");
inline const QString accessCamera = QStringLiteral("Access Camera");
inline const QString takePhoto = QStringLiteral("Take Photo");
inline const QString takePhotoName = QStringLiteral("التقاط صورة");

} // namespace nuvo::texts

namespace nuvo::texts {

// Transfer messages, in English: the store owners know them in these words.
inline const QString notConnected = QStringLiteral("not connected.");
// The transfer messages are lower-case sentences ending in a full stop, and they are shown in the
// same wording.
inline const QString directoryNotExist = QStringLiteral("directory not exist.");
inline const QString fileNotExist = QStringLiteral("file not exist at all.");
// Failures on this side of a transfer, said as such: %1 the local file, %2 the system's reason.
inline const QString localWriteFailed =
    QStringLiteral("could not write \"%1\" on this device: %2. The files on the server are kept.");
// Same placeholders as localWriteFailed: %1 the local file, %2 the system's reason. Its last
// sentence says nothing was sent, so it fits only failures that happen before any upload.
inline const QString localReadFailed =
    QStringLiteral("could not read \"%1\" on this device: %2. Nothing was sent.");
// %1: the cap in MB.
inline const QString listingTooLarge =
    QStringLiteral("the server's list of this folder is over %1 MB; nothing was transferred.");
// No placeholder; the file name appears literally in the text.
inline const QString noLedgerToSend =
    QStringLiteral("there is no gnledger.xml on this device to send; the store's ledger on the "
                   "server is unchanged.");

// Numbers that do not read as numbers, and what the user can do about it.
inline const QString notANumber = QStringLiteral(
    "\"%1\" ليس رقما صالحا. اكتب الرقم بالارقام فقط، مثل 12 او 2.5، ثم اعد المحاولة.");
// Same form as notANumber, but its example shows only a whole number.
inline const QString notAWholeNumber =
    QStringLiteral("\"%1\" ليس عددا صحيحا. اكتب العدد بالارقام فقط، مثل 12، ثم اعد المحاولة.");

// Devices and addresses the desktop cannot serve.
inline const QString noCamera = QStringLiteral(
    "لا توجد كاميرا على هذا الجهاز. صل كاميرا بالجهاز ثم اضغط زر التقاط الصورة مرة اخرى.");
inline const QString photoFailed = QStringLiteral(
    "تعذر التقاط الصورة. تاكد ان الكاميرا ليست مستخدمة في برنامج اخر ثم اعد المحاولة.");
// %1 is the address that was tried, shown in quotes.
inline const QString cannotOpenAddress =
    QStringLiteral("تعذر فتح العنوان \"%1\": لا يوجد على هذا الجهاز برنامج يفتحه. ثبت متصفحا للويب "
                   "ثم اعد المحاولة.");
inline const QString smsUnavailable = QStringLiteral(
    "الرسائل النصية غير متاحة على هذا الجهاز. استعمل زر الاتصال او واتس آب بدلا منها.");
inline const QString noPositionYet =
    QStringLiteral("لا يتوفر الموقع بعد: لم يحدد الجهاز موقعه حتى الان. انتظر قليلا في مكان مكشوف "
                   "ثم اعد المحاولة.");
inline const QString noPositionSource =
    QStringLiteral("لا يتوفر الموقع: لا يوجد على هذا الجهاز مصدر لتحديد الموقع. فعل خدمة الموقع في "
                   "النظام ثم اعد المحاولة.");
inline const QString positionRefused =
    QStringLiteral("لا يتوفر الموقع: لم يسمح النظام للبرنامج بمعرفة الموقع. اسمح له من اعدادات "
                   "الخصوصية ثم اعد المحاولة.");
inline const QString positionSourceFailed = QStringLiteral(
    "لا يتوفر الموقع: توقف مصدر تحديد الموقع عن العمل. اعد تشغيل خدمة الموقع ثم اعد المحاولة.");

// The progress panel of a running transfer: what moves, how much, and its cancel.
inline const QString transferring = QStringLiteral("جار نقل الملفات…");
inline const QString loadingDirectory = QStringLiteral("جار تحميل دليل المتاجر…");
inline const QString loadingStorePicture = QStringLiteral("جار تحميل صورة المتجر…");
inline const QString checkingForUpdate = QStringLiteral("جار فحص التحديث…");
inline const QString loadingProducts = QStringLiteral("جار تحميل المنتجات…");
inline const QString loadingPicture = QStringLiteral("جار تحميل الصورة…");
inline const QString loadingSlides = QStringLiteral("جار تحميل العروض…");
inline const QString loadingStatement = QStringLiteral("جار تحميل كشف الحساب…");
inline const QString loadingLedger = QStringLiteral("جار تحميل الدفتر…");
inline const QString sendingLedger = QStringLiteral("جار ارسال الدفتر…");
inline const QString sendingOrder = QStringLiteral("جار ارسال الطلب…");
inline const QString sendingNote = QStringLiteral("جار ارسال الرسالة…");
inline const QString loadingNote = QStringLiteral("جار تحميل الرسالة…");
// Bytes moved of a known size, and of an unknown one.
inline const QString bytesOfTotal = QStringLiteral("%1 من %2 بايت");
// For a transfer whose total size is not known: only the count moved fills %1.
inline const QString bytesMoved = QStringLiteral("%1 بايت");
inline const QString cancelTransfer = QStringLiteral("الغاء");
// Shown after a cancel; transferBusy below is the one for a transfer that could not start.
inline const QString transferCancelled = QStringLiteral("تم الغاء العملية");
inline const QString transferBusy =
    QStringLiteral("يجري ارسال الطلبات المعلقة الان، اعد المحاولة بعد لحظات");

// A name from outside that is not one plain file or folder name.
inline const QString invalidName =
    QStringLiteral("اسم غير صالح لملف او مجلد: \"%1\". لم يتم حفظ او حذف اي شيء.");

// Limits and refusals of what comes from outside.
inline const QString dataFolderUnusable =
    QStringLiteral("لا يمكن انشاء مجلد البيانات او استعماله: \"%1\"");
// %1 is the folder's path. The text asks the user to close the other run or pick another folder.
inline const QString dataFolderInUse =
    QStringLiteral("البرنامج يعمل الان على مجلد البيانات \"%1\". اغلقه او استعمل مجلدا اخر.");
// %1 the file, %2 the cap in megabytes. fileLimits::note, 1 << 20 bytes, gives 1, and
// fileLimits::catalogue, 256 << 20, gives 256. "Nothing of it was shown" matches
// readFileBytes(path, limit), which reads nothing over the cap.
inline const QString fileTooLarge =
    QStringLiteral("الملف \"%1\" اكبر من الحد المسموح (%2 ميغابايت). لم يتم عرض اي شيء منه.");
// Says nothing changed after this step, so it fits a failure that leaves earlier state as it was.
inline const QString outOfMemory =
    QStringLiteral("لا توجد ذاكرة كافية لاتمام العملية. لم يتغير شيء بعد هذه الخطوة.");
inline const QString unexpectedFailure = QStringLiteral("حدث خطأ غير متوقع. لم تكتمل العملية.");
// %1 is the refused address; the text names only the http and https schemes.
inline const QString addressRefused =
    QStringLiteral("لا يمكن فتح هذا العنوان: \"%1\". تفتح فقط عناوين الويب (http, https).");

} // namespace nuvo::texts

namespace nuvo::texts {

// Directory update and store card
inline const QString pleaseWait = QStringLiteral("يرجى الانتظار لحظات");
inline const QString dataFetched = QStringLiteral("تم جلب البيانات");
inline const QString youAreShoppingAt = QStringLiteral("انت تتسوق من ");
inline const QString currentlyAt = QStringLiteral("حاليا موقع:");
inline const QString writeAMessage = QStringLiteral("اكنب رسالة");
// Same words as storeStatus without its trailing blank; see there.
inline const QString storeStatusReset =
    QStringLiteral("اضغط هنا لمعرفة اخر التحديثات وحالة المتجر");

// Status check and catalogue update
inline const QString noUpdate = QStringLiteral("لايوجد اي تحديث عن المعلومات");
inline const QString pleaseUpdate = QStringLiteral("يرجى تحديث المعلومات");
inline const QString loaded = QStringLiteral("تم تحميل");
// Begins with three blanks and ends with two. They are part of the text, so whatever it is joined
// to needs no extra spacing.
inline const QString linesWord = QStringLiteral("   سطر  ");

} // namespace nuvo::texts

namespace nuvo::texts {
inline const QString search = QStringLiteral("بحث");
inline const QString okButton = QStringLiteral("موافق");
inline const QString noResults = QStringLiteral("لا توجد نتائج");
// Quotes updateDirectory's wording in a literal of its own, so if that caption changes, this text
// must be edited to match.
inline const QString emptyDirectory = QStringLiteral(
    "لا توجد متاجر بعد. اضغط \"اضغط هنا لتحديث الدليل\" في الاسفل لجلب دليل المتاجر.");
} // namespace nuvo::texts

namespace nuvo::texts {

// Order kinds as the local log names them
inline const QString kindOrder = QStringLiteral("طلبية");
inline const QString kindSale = QStringLiteral("مبيع");
inline const QString kindPurchase = QStringLiteral("شراء");
inline const QString kindPayment = QStringLiteral("دفع");
inline const QString kindReceipt = QStringLiteral("قبض");

// Shopping window
inline const QString updateTheProducts = QStringLiteral("الرجاء تحديث المنتجات");
inline const QString enterMobile = QStringLiteral("يرجى ادخال رقم الموبايل");
inline const QString orderSent = QStringLiteral("تم ارسال الطلب");
// Ends with a blank, so text appended after it is already set apart.
inline const QString orderExists = QStringLiteral("الطلب موجود من قبل ");
inline const QString askDelete = QStringLiteral("هل تريد حذف:");
inline const QString orderOfMister = QStringLiteral("طلبية السيد:");
inline const QString connectError = QStringLiteral("connect error.");
inline const QString productName = QStringLiteral("اسم امادة");
inline const QString price = QStringLiteral("السعر");
inline const QString number = QStringLiteral("الرقم");
inline const QString goToMobileField = QStringLiteral("هل تريد الانتقال الى حقل رقم الموبايل؟");
// The order outbox.
inline const QString orderKept =
    QStringLiteral("لم يصل الطلب الى الخادم: حفظ الطلب وسيرسل عند الاتصال بالخادم");
inline const QString sendWaitingOrders = QStringLiteral("ارسال الطلبات المعلقة");
inline const QString sendingWaitingOrders = QStringLiteral("جار ارسال الطلبات المعلقة…");
inline const QString waitingOrders = QStringLiteral("الطلبات المعلقة");
inline const QString noWaitingOrders = QStringLiteral("لا توجد طلبات معلقة");
// %1 is how many waiting orders went out, e.g. waitingOrdersSent.arg(3).
inline const QString waitingOrdersSent = QStringLiteral("تم ارسال الطلبات المعلقة: %1");
inline const QString orderWaiting = QStringLiteral("بانتظار الارسال");
// %1 is the send time, as text made by the caller.
inline const QString orderSentAt = QStringLiteral("ارسل في %1");
inline const QString waitingCount = QStringLiteral("طلبات معلقة: %1");
inline const QString nothingToSend = QStringLiteral("الطلبية فارغة، لا يوجد ما يتم ارساله");
// This and sentTotal end in a colon and a blank, so a store name or amount can follow directly.
inline const QString sentToStore = QStringLiteral("المتجر: ");
inline const QString sentTotal = QStringLiteral("المجموع: ");
// A catalogue price that is not a number: the store's to mend, not the customer's.
inline const QString productWithoutPrice =
    QStringLiteral("لا يمكن اضافة %1: سعره في قائمة المتجر \"%2\" ليس رقما.");
inline const QString quantityRefused =
    QStringLiteral("الكمية يجب ان تكون رقما من 1 فما فوق. بقيت الكمية السابقة.");
inline const QString emptyCart = QStringLiteral("الطلبية فارغة");
// The short notice after an add: the product's name and the quantity added.
inline const QString addedNotice = QStringLiteral("تمت اضافة: %1 × %2");
// The order tab's badge, for screen readers and as its tool tip.
inline const QString cartLineCount = QStringLiteral("عدد الاسطر في الطلبية: %1");

} // namespace nuvo::texts

namespace nuvo::texts {

// Order tab
inline const QString columnSequence = QStringLiteral("ت");
inline const QString columnName = QStringLiteral("اسم المادة");
inline const QString columnQuantity = QStringLiteral("كمية");
// Same word as price in the shopping group; the two are separate constants.
inline const QString columnPrice = QStringLiteral("السعر");
inline const QString columnAmount = QStringLiteral("الاجمالي");
inline const QString deleteLine = QStringLiteral("مسح سطر");
inline const QString deleteOrder = QStringLiteral("حذف الطلب");
inline const QString sendOrder = QStringLiteral("ارسال الطلب");
inline const QString print = QStringLiteral("طباعة");
inline const QString total = QStringLiteral("المجموع");
inline const QString orderNote = QStringLiteral("ملاحظة الطلب");
inline const QString cart = QStringLiteral("سلة المشتريات");
inline const QString zoom = QStringLiteral("تكبير");
inline const QString quantityUp = QStringLiteral("زيادة الكمية");
inline const QString quantityDown = QStringLiteral("انقاص الكمية");
inline const QString orderStamp = QStringLiteral("تاريخ الطلب");

} // namespace nuvo::texts

namespace nuvo::texts {

// Shopping window tabs and controls
inline const QString tabStore = QStringLiteral("المتجر");
inline const QString tabOrder = QStringLiteral("الطلبية");
inline const QString tabDetails = QStringLiteral("تفاصيل");
inline const QString tabBack = QStringLiteral("رجوع");
inline const QString groups = QStringLiteral("مجموعات");
inline const QString offers = QStringLiteral("العروض");
inline const QString allProducts = QStringLiteral("جميع المواد");
inline const QString products = QStringLiteral("المواد");
inline const QString lastProduct = QStringLiteral("اخر مادة");
inline const QString quantity = QStringLiteral("الكمية");
inline const QString productPicture = QStringLiteral("صورة المادة");
inline const QString productNote = QStringLiteral("ملاحظة المادة");
inline const QString branches = QStringLiteral("الفروع");
inline const QString watchVideo = QStringLiteral("اضغط هنا لمشاهدة الفيديو");
// Same word as branches above, kept separate so the button and the section caption can differ
// later.
inline const QString branchesButton = QStringLiteral("الفروع");
inline const QString pictureButton = QStringLiteral("الصورة");
inline const QString add = QStringLiteral("اضف");
inline const QString refreshPicture = QStringLiteral("تحديث الصورة");
inline const QString slides = QStringLiteral("الشرائح");
inline const QString fetchSlides = QStringLiteral("جلب الشرائح");

} // namespace nuvo::texts

namespace nuvo::texts {

// Messages and location
inline const QString sent = QStringLiteral("تم ارسال ");
inline const QString noMessageWaiting = QStringLiteral("لا توجد رسالة جديدة من المتجر");
// Latin captions ending in a colon and a blank, e.g. latitudeLabel + QString::number(33.5).
inline const QString latitudeLabel = QStringLiteral("Latitude: ");
inline const QString longitudeLabel = QStringLiteral("Longitude: ");

} // namespace nuvo::texts

namespace nuvo::texts {

// Services window
inline const QString debit = QStringLiteral("مدين");
inline const QString credit = QStringLiteral("دائن");
inline const QString description = QStringLiteral("البيان");
inline const QString date = QStringLiteral("التاريخ");
inline const QString signature = QStringLiteral("رسالة السيد :");
// The Arabic owner's password caption; password in the companies group is a separate, Latin one.
inline const QString ownerPassword = QStringLiteral("كلمة السر");
inline const QString statement = QStringLiteral("كشف حساب");
inline const QString updateMobileApp = QStringLiteral("حمل تحديث لبرنامج الموبايل");
inline const QString sendAMessage = QStringLiteral("ارسل رسالة");
inline const QString messageTitle = QStringLiteral("الرسالة");
inline const QString writeTheMessage = QStringLiteral("اكتب الرسالة");
// These dialer, camera and permission texts are English sentences, unlike the Arabic around them.
inline const QString dialerNotSupported = QStringLiteral("PhoneDialer service not supported");
inline const QString typeANumber = QStringLiteral("Please type in a telephone number.");
inline const QString callRationale =
    QStringLiteral("The app needs to be able to support your making phone calls");
inline const QString callRefused =
    QStringLiteral("Cannot make a phone call because the required permission has not been granted");
inline const QString cameraRationale =
    QStringLiteral("The app needs to access the camera to take a photo");
inline const QString readRationale =
    QStringLiteral("The app needs to read a photo file from your device");
inline const QString photoRefused =
    QStringLiteral("Cannot take a photo because the required permissions are not all granted");

} // namespace nuvo::texts

namespace nuvo::texts {
// Latin tab captions, shown as written in a window whose other texts are mostly Arabic.
inline const QString tabReports = QStringLiteral("Reports");
inline const QString tabNuvo = QStringLiteral("Nuvo");
inline const QString tabLogFile = QStringLiteral("Log File");
inline const QString makerSite = QStringLiteral("nuvomart");
// Link text for the maker's site; makerSite above is the short Latin form.
inline const QString makerSiteLink = QStringLiteral("موقع nuvomart على الويب");
inline const QString code = QStringLiteral("الرمز");
inline const QString telephoneNumber = QStringLiteral("رقم الهاتف");
inline const QString webTools = QStringLiteral("ادوات الويب");
inline const QString localLog = QStringLiteral("سجل النشاط");
} // namespace nuvo::texts

// What a place says while it has nothing to show.
namespace nuvo::texts {
// Quotes the captions google and tabAbout inside angle quotes, in its own literal, so renaming
// either caption means editing this text as well.
inline const QString mapInBrowser =
    QStringLiteral("تفتح الخريطة في المتصفح: اضغط «غوغل» في صفحة «حول البرنامج»");
// Sends the user to the camera button, whose caption is camera in the shopping group.
inline const QString noSlides =
    QStringLiteral("لا توجد صور للمتجر بعد. اضغط على الكاميرا في الاسفل لجلبها");
inline const QString noProductPicture = QStringLiteral("لا توجد صورة لهذه المادة");
// Points to the tab captioned by tabStore; the wording must follow if that tab is renamed.
inline const QString noProductChosen = QStringLiteral("اختر مادة من صفحة المتجر لعرض تفاصيلها");
} // namespace nuvo::texts
