#pragma once

#include "Services.h"

#include <QList>

class QListView;
class QModelIndex;
class QStandardItemModel;
class QWidget;

namespace nuvo {

class PictureButton;
struct Platform;

// What the services window's pages share: the banner across the top and the menu lists.

// The banner across a page: opens the maker's web site.
PictureButton* makeBanner(const QString& objectName, Platform& platform, QWidget* page);

// A menu list as the page shows it: each entry's picture stretched into 80 × 70 and
// its caption in large type beside it, 75 pixels high.
QListView* makeMenuList(const QString& objectName, const QString& caption, QWidget* page);
void fillMenu(QStandardItemModel* model, const QList<MenuEntry>& entries);

// Opens the clicked entry's address as a web page; an address that is not one is
// shown in the error box.
void openMenuEntry(Platform& platform, const QModelIndex& entry);

} // namespace nuvo
