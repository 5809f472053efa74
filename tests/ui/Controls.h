#pragma once

// The controls the tests press and read, by the objectName each window gives them,
// so a test reads "click update directory" and a renamed control fails in one place.
namespace nuvo::test::ui {

// The main window.
inline constexpr char kUpdateDirectoryButton[] = "Button29";
inline constexpr char kDirectoryList[] = "ListView1";
inline constexpr char kUpdateProductsButton[] = "Button12";
inline constexpr char kStartShoppingButton[] = "Button17";
inline constexpr char kNoteArea[] = "Memo1";

// The shopping window.
inline constexpr char kProductList[] = "ListViewBottomDetail";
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
inline constexpr char kBranchList[] = "ListView1";
inline constexpr char kProductNote[] = "Memo6";
inline constexpr char kProductNameLabel[] = "Label1";
inline constexpr char kProductPriceLabel[] = "Label2";
inline constexpr char kProductNumberLabel[] = "Label4";
inline constexpr char kVideoButton[] = "Button13";
inline constexpr char kBranchesButton[] = "Button18";
inline constexpr char kAddButton[] = "Button16";
inline constexpr char kRefreshPictureButton[] = "Image15";
inline constexpr char kCartGrid[] = "TMSFMXGrid1";
inline constexpr char kEmptyCartText[] = "EmptyCartText";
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

} // namespace nuvo::test::ui
