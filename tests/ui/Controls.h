/*
 * Names each control the tests reach by objectName, grouped by window: the main window's
 * companies, notes, position and store card tabs, then the shopping, services and camera windows,
 * and the transfer panel they share. Tests look a name up among one window's children, so the same
 * name in two windows refers to two different controls.
 */
#pragma once

// The controls the tests press and read, by the objectName each window gives them,
// so a test reads "click update directory" and a renamed control fails in one place.
namespace nuvo::test::ui {

// The main window.
// Its tabs and the companies tab.
inline constexpr char kMainTabs[] = "TabControl1";
// The tab item numbers repeat across windows too: TabItem1 is also the shopping store tab and the
// services reports page.
inline constexpr char kCompaniesTab[] = "TabItem4";
inline constexpr char kNotesTab[] = "TabItem3";
inline constexpr char kPositionTab[] = "TabItem1";
inline constexpr char kStoreCardTab[] = "TabItem6";
inline constexpr char kProfileButton[] = "SpeedButton2";
inline constexpr char kProfilePanel[] = "Panel11";
// The city, name and mobile fields each come as a picture, a label and an edit; the address edit
// has no picture or label.
inline constexpr char kCityPicture[] = "Image1";
inline constexpr char kCityLabel[] = "Label9";
inline constexpr char kCityEdit[] = "TMSFMXEdit15";
inline constexpr char kAddressEdit[] = "TMSFMXEdit16";
inline constexpr char kNamePicture[] = "Image12";
inline constexpr char kNameLabel[] = "Label6";
inline constexpr char kNameEdit[] = "TMSFMXEdit12";
inline constexpr char kMobilePicture[] = "Image23";
// The mobile label is "mLabel9", which keeps it apart from the city label "Label9" in the same
// window.
inline constexpr char kMobileLabel[] = "mLabel9";
inline constexpr char kMobileEdit[] = "TMSFMXEdit13";
inline constexpr char kCategoriesButton[] = "SpeedButton1";
inline constexpr char kDirectoryList[] = "ListView1";
// The directory's search box and empty note carry the list's name with a suffix; the services
// window's reports and web tools lists follow the same pattern.
inline constexpr char kDirectorySearch[] = "ListView1Search";
inline constexpr char kDirectoryEmptyText[] = "ListView1Note";
inline constexpr char kUpdateDirectoryButton[] = "Button29";
// Its notes tab.
inline constexpr char kPreviousDayButton[] = "CornerButton5";
inline constexpr char kDayButton[] = "Label8";
inline constexpr char kNextDayButton[] = "CornerButton6";
inline constexpr char kNoteArea[] = "Memo1";
// Looked up as a QToolButton; "Image2" is also the shopping window's slide fetch button.
inline constexpr char kCoverPicture[] = "Image2";
inline constexpr char kTextCompanyButton[] = "SpeedButton3";
inline constexpr char kSendNoteButton[] = "SpeedButton4";
inline constexpr char kReceiveNoteButton[] = "SpeedButton5";
inline constexpr char kWhatsAppNoteButton[] = "SpeedButton6";
// "Button50" also names the services window's button for clearing the local log.
inline constexpr char kClearNoteButton[] = "Button50";
inline constexpr char kLogsButton[] = "Button9";
inline constexpr char kSensorOnButton[] = "Button16";
inline constexpr char kStoreMapButton[] = "Button51";
inline constexpr char kSendCustomerPositionButton[] = "Button18";
inline constexpr char kShowCustomerPositionButton[] = "Button19";
inline constexpr char kSendStorePositionButton[] = "Button20";
inline constexpr char kShowStorePositionButton[] = "Button21";
inline constexpr char kPeriodicSendingBox[] = "CheckBox1";
inline constexpr char kCustomerAtLabel[] = "Label10";
inline constexpr char kStoreAtLabel[] = "Label11";
inline constexpr char kSendingCountdown[] = "ProgressBar1";
// A timer found by objectName like the widgets, so the tests can reach the periodic sending.
inline constexpr char kSendingTimer[] = "Timer1";
// Its position tab.
inline constexpr char kSensorRows[] = "ListBox1";
// The position tab's controls use descriptive names rather than numbered ones.
inline constexpr char kSensorSwitch[] = "swLocationSensorActive";
inline constexpr char kLatitudeLabel[] = "lbLatitude";
inline constexpr char kLongitudeLabel[] = "lbLongitude";
// The map view is named as a web browser control.
inline constexpr char kMapView[] = "WebBrowser1";
// Its store card tab.
inline constexpr char kStorePicture[] = "Image5";
inline constexpr char kStoreHeadline[] = "Label27";
inline constexpr char kStoreDescription[] = "Label28";
inline constexpr char kShoppingAtLabel[] = "Label29";
inline constexpr char kReportsButton[] = "Button13";
inline constexpr char kCameraButton[] = "Button42";
inline constexpr char kPicturesButton[] = "Button15";
inline constexpr char kStartShoppingButton[] = "Button17";
// The message the store text button sends is typed here.
inline constexpr char kStoreMessageEdit[] = "TMSFMXEdit2";
inline constexpr char kCallStoreButton[] = "Button44";
inline constexpr char kWhatsAppStoreButton[] = "Button47";
inline constexpr char kTextStoreButton[] = "Button45";
inline constexpr char kProductsPageButton[] = "Button8";
inline constexpr char kSocialPagePicture[] = "Image15";
inline constexpr char kStoreOnMapPicture[] = "Image16";
inline constexpr char kVideoPicture[] = "Image17";
inline constexpr char kProfessionalPagePicture[] = "Image18";
// Clicked as a QToolButton to open the store's price list, which only opens as a web address.
inline constexpr char kSharePicture[] = "Image19";
inline constexpr char kUpdateProductsButton[] = "Button12";
inline constexpr char kStoreStatusButton[] = "Button40";
inline constexpr char kWaitingOrdersLabel[] = "LabelWaitingOrders";
inline constexpr char kLedgerPanel[] = "LedgerPanel";
// "Button5" names the ledger fetch here and the send order button in the shopping window.
inline constexpr char kFetchLedgerButton[] = "Button5";
inline constexpr char kSendLedgerButton[] = "Button10";

// The shopping window.
inline constexpr char kProductList[] = "ListViewBottomDetail";
// The product search box uses the same list-name-plus-suffix pattern as the directory.
inline constexpr char kProductSearch[] = "ListViewBottomDetailSearch";
inline constexpr char kAllProductsButton[] = "Button4";
inline constexpr char kSendOrderButton[] = "Button5";
inline constexpr char kShopTabs[] = "TabControl1";
inline constexpr char kStoreTab[] = "TabItem1";
inline constexpr char kDetailsTab[] = "TabItem2";
inline constexpr char kQuantityEdit[] = "TMSFMXEdit3";
inline constexpr char kLastAddedEdit[] = "TMSFMXEdit1";
inline constexpr char kGeneralTotalEdit[] = "TMSFMXEdit2";
inline constexpr char kGroupsButton[] = "Button20";
inline constexpr char kAddNotice[] = "AddNotice";
inline constexpr char kProductPicture[] = "ImCaptured";
// "ListView1" here is the branch list, while in the main window it is the directory and in the
// services window the reports list.
inline constexpr char kBranchList[] = "ListView1";
inline constexpr char kProductNote[] = "Memo6";
inline constexpr char kProductNameLabel[] = "Label1";
inline constexpr char kProductPriceLabel[] = "Label2";
inline constexpr char kProductNumberLabel[] = "Label4";
inline constexpr char kVideoButton[] = "Button13";
inline constexpr char kBranchesButton[] = "Button18";
inline constexpr char kAddButton[] = "Button16";
// "Image15" here is a refresh button, while in the main window it is the social page picture.
inline constexpr char kRefreshPictureButton[] = "Image15";
// "TMSFMXGrid1" also names the services window's statement grid.
inline constexpr char kCartGrid[] = "TMSFMXGrid1";
inline constexpr char kEmptyCartText[] = "EmptyCartText";
// "TMSFMXEdit12" also names the main window's name edit.
inline constexpr char kCartTotalEdit[] = "TMSFMXEdit12";
inline constexpr char kOrderNote[] = "Memo5";
inline constexpr char kPlusButton[] = "Button7";
inline constexpr char kMinusButton[] = "Button11";
inline constexpr char kDeleteLineButton[] = "Button10";
inline constexpr char kDeleteOrderButton[] = "Button22";
inline constexpr char kOrderStampEdit[] = "TMSFMXEdit9";
inline constexpr char kOwnerPanel[] = "Panel3";
inline constexpr char kSaleButton[] = "Button2";
inline constexpr char kPurchaseButton[] = "Button9";
inline constexpr char kPaymentButton[] = "Button15";
inline constexpr char kReceiptButton[] = "Button14";
inline constexpr char kTextMessageButton[] = "Button3";
inline constexpr char kWhatsAppButton[] = "Button8";
inline constexpr char kPrintButton[] = "Button12";
inline constexpr char kWaitingOrdersList[] = "ListWaitingOrders";
inline constexpr char kSendWaitingOrdersButton[] = "ButtonSendWaiting";
inline constexpr char kSlideList[] = "TMSFMXTileList2";
inline constexpr char kFetchSlidesButton[] = "Image2";

// The services window.
inline constexpr char kServicesTabs[] = "TabControl1";
inline constexpr char kReportsPage[] = "TabItem1";
inline constexpr char kContactPage[] = "TabItem2";
inline constexpr char kServicesBackTab[] = "TabItem3";
// "TMSFMXEdit3" also names the shopping window's quantity edit.
inline constexpr char kCodeField[] = "TMSFMXEdit3";
inline constexpr char kOwnerSignInButton[] = "Button6";
inline constexpr char kStatementButton[] = "Button20";
inline constexpr char kReportsList[] = "ListView1";
inline constexpr char kReportsSearch[] = "ListView1Search";
inline constexpr char kReportsEmptyNote[] = "ListView1Note";
inline constexpr char kStatementGrid[] = "TMSFMXGrid1";
// The call tests read and fill this field; the call button beside it is named Image6 and is
// clicked as a QToolButton.
inline constexpr char kNumberToCall[] = "edtTelephoneNumber";
inline constexpr char kCallNumberButton[] = "Image6";
inline constexpr char kMakerWhatsAppButton[] = "Button35";
inline constexpr char kWebToolsList[] = "ListView2";
inline constexpr char kWebToolsSearch[] = "ListView2Search";
inline constexpr char kClearLocalLogButton[] = "Button50";
// A second button for clearing the same local log.
inline constexpr char kIdleClearLocalLogButton[] = "Button7";
inline constexpr char kLocalLog[] = "Memo1";

// The camera window.
inline constexpr char kTakePhotoButton[] = "btnTakePhoto";
inline constexpr char kCameraBackButton[] = "btnBack";
inline constexpr char kCameraPhoto[] = "imgCameraImage";

// Shared by the windows: the progress panel of a running transfer.
inline constexpr char kTransferPanel[] = "TransferPanel";
inline constexpr char kTransferTitle[] = "TransferTitle";
inline constexpr char kTransferCancelButton[] = "TransferCancel";

} // namespace nuvo::test::ui
