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

} // namespace nuvo::test::ui
