/*
 * Builds the details tab and keeps what it shows in step with the last entry passed to
 * showProduct. The picture panel and the branch panel share one place: showPicturePanel and
 * showBranches swap which one is visible, together with which of their two switching buttons
 * shows. showProduct parses the entry's detail into m_product, whose number names the picture file
 * in the exchange's local folder, the branch lookup and the picture refresh; clear resets all of
 * it. Handler bodies that may fail or start a transfer go through run.
 */
#include "ProductDetailsPanel.h"

#include "Guard.h"
#include "Platform.h"
#include "ProductDelegate.h"
#include "ProductListModel.h"
#include "SafeName.h"
#include "StoreDirectory.h"
#include "StoreExchange.h"
#include "Texts.h"
#include "WebAddress.h"
#include "Widgets.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace nuvo {

ProductDetailsPanel::ProductDetailsPanel(Platform& platform, StoreExchange& exchange,
                                         const CurrentStore& store, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_exchange(exchange)
    , m_store(store)
{
    setObjectName(QStringLiteral("TabItem2"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(3);

    m_picturePanel = new QWidget(this);
    m_picturePanel->setObjectName(QStringLiteral("CalloutPanel1"));
    auto* pictureLayout = new QVBoxLayout(m_picturePanel);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    m_picture = new QLabel(m_picturePanel);
    m_picture->setObjectName(QStringLiteral("ImCaptured"));
    m_picture->setAccessibleName(texts::productPicture);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumHeight(120);
    // With the Ignored size policy and scaled contents, the label stretches any pixmap to the
    // panel's size instead of making the panel grow to fit the picture.
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_picture->setScaledContents(true);
    m_picture->setWordWrap(true);
    m_picture->setStyleSheet(QStringLiteral("color: #757575; font-size: 14pt;"));
    m_picture->setText(texts::noProductChosen);
    // The filter turns a mouse release on the picture into pictureClicked, since a label gives no
    // click signal of its own.
    m_picture->installEventFilter(this);
    pictureLayout->addWidget(m_picture);
    column->addWidget(m_picturePanel, 1);

    m_branchPanel = new QWidget(this);
    m_branchPanel->setObjectName(QStringLiteral("CalloutPanel2"));
    auto* branchLayout = new QVBoxLayout(m_branchPanel);
    branchLayout->setContentsMargins(0, 0, 0, 0);
    m_branches = new ProductListModel(this);
    m_branchList = new QListView(m_branchPanel);
    m_branchList->setObjectName(QStringLiteral("ListView1"));
    m_branchList->setAccessibleName(texts::branches);
    m_branchList->setModel(m_branches);
    // A branch's price is shown for reading; only the product's own price is added.
    auto* branchDelegate = new ProductDelegate(m_branchList);
    branchDelegate->setPriceIsButton(false);
    branchDelegate->setPictureSize(QSize(80, 70));
    m_branchList->setItemDelegate(branchDelegate);
    m_branchList->setUniformItemSizes(true);
    m_branchList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* branchSearch = new QLineEdit(m_branchPanel);
    branchSearch->setObjectName(QStringLiteral("ListView1Search"));
    branchSearch->setPlaceholderText(texts::search);
    branchSearch->setAccessibleName(texts::search);
    // Typing filters the branch model directly; the model folds the query before matching.
    connect(branchSearch, &QLineEdit::textChanged, m_branches, &ProductListModel::setFilter);
    branchLayout->addWidget(branchSearch);
    branchLayout->addWidget(m_branchList);
    column->addWidget(m_branchPanel, 1);
    // The branch panel starts hidden, which is the state showPicturePanel tests for, so the
    // picture is what shows first.
    m_branchPanel->hide();

    m_productNote = new QTextEdit(this);
    m_productNote->setObjectName(QStringLiteral("Memo6"));
    m_productNote->setAccessibleName(texts::productNote);
    m_productNote->setFont(QFont(QStringLiteral("Arial"), 16));
    m_productNote->setFixedHeight(60);
    // The note is centred through the document's default text option, so its paragraphs are
    // centred.
    QTextOption centred = m_productNote->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_productNote->document()->setDefaultTextOption(centred);
    column->addWidget(m_productNote);

    auto* labels = new QWidget(this);
    labels->setObjectName(QStringLiteral("CalloutPanel3"));
    auto* labelColumn = new QVBoxLayout(labels);
    labelColumn->setContentsMargins(0, 0, 0, 0);
    labelColumn->setSpacing(0);
    m_nameLabel = makeLabel(QStringLiteral("Label1"), texts::doubleDash, labels);
    m_priceLabel = makeLabel(QStringLiteral("Label2"), texts::doubleDash, labels);
    m_numberLabel = makeLabel(QStringLiteral("Label4"), texts::doubleDash, labels);
    for (QLabel* l : {m_nameLabel, m_priceLabel, m_numberLabel}) {
        wrapToWidth(l);
        // At the right even while they hold no Arabic, such as the first "--".
        l->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        labelColumn->addWidget(l);
    }
    column->addWidget(labels);

    m_videoButton =
        makeButton(QStringLiteral("Button13"), texts::watchVideo, this, QStringLiteral("video"));
    connect(m_videoButton, &QPushButton::clicked, this, &ProductDetailsPanel::watchVideo);
    column->addWidget(m_videoButton);

    auto* detailButtons = new QHBoxLayout;
    m_branchesButton = makeButton(QStringLiteral("Button18"), texts::branchesButton, this,
                                  QStringLiteral("branches"));
    m_pictureButton = makeButton(QStringLiteral("Button19"), texts::pictureButton, this,
                                 QStringLiteral("picture"));
    auto* addButton =
        makeButton(QStringLiteral("Button16"), texts::add, this, QStringLiteral("add"));
    auto* refreshPictureButton =
        new PictureButton(QStringLiteral("Image15"), texts::refreshPicture,
                          picture(QStringLiteral("camera")), QSize(28, 28), this);
    for (QWidget* w : std::initializer_list<QWidget*>{m_branchesButton, m_pictureButton, addButton,
                                                      refreshPictureButton})
        detailButtons->addWidget(w);
    column->addLayout(detailButtons);
    // Only one of the branches and picture buttons shows at a time; the picture panel is up at
    // start, so the button that returns to it stays hidden.
    m_pictureButton->hide();
    connect(m_branchesButton, &QPushButton::clicked, this, &ProductDetailsPanel::showBranches);
    connect(m_pictureButton, &QPushButton::clicked, this, &ProductDetailsPanel::showPicturePanel);
    connect(addButton, &QPushButton::clicked, this, &ProductDetailsPanel::addRequested);
    connect(refreshPictureButton, &QToolButton::released, this,
            &ProductDetailsPanel::refreshPicture);
}

void ProductDetailsPanel::run(const std::function<void()>& body)
{
    // The claim lasts until the body returns, so any transfer the body starts belongs to this
    // panel's window.
    const TransferWorker::Claim claim(m_exchange.transfers(), window());
    guarded(*m_platform.dialogs, body);
}

bool ProductDetailsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Consuming the release stops the label from handling it further; every other event and object
    // goes to the base filter.
    if (watched == m_picture && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT pictureClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ProductDetailsPanel::clear()
{
    // With both flags false, canAdd refuses until another entry is shown; resetting m_product
    // empties the number that the picture file and the branch lookup use.
    m_tapped = false;
    m_tappedGroup = false;
    m_name.clear();
    m_price.clear();
    m_product = {};
    for (QLabel* l : {m_nameLabel, m_priceLabel, m_numberLabel})
        l->setText(texts::doubleDash);
    m_productNote->clear();
    m_videoButton->hide();
    m_picture->setText(texts::noProductChosen);
    // Returns to the picture panel if the branches were showing, so the no-product text is what
    // the tab shows.
    showPicturePanel();
}

void ProductDetailsPanel::showProduct(const ProductEntry& entry)
{
    // The group flag is set from the entry's kind; canAdd refuses such an entry while its details
    // still show.
    m_tappedGroup = entry.kind == 2;
    m_name = entry.text;
    m_price = entry.price;
    m_product = parseDetail(entry.detail());
    m_tapped = true;
    m_nameLabel->setText(texts::productName + QStringLiteral(" : ") + m_name);
    m_priceLabel->setText(texts::price + QStringLiteral(" : ") + m_price);
    m_numberLabel->setText(texts::number + QStringLiteral(" : ") + m_product.number);
    m_productNote->clear();
    // The note was cleared first, so an entry without a note never keeps the previous entry's
    // text.
    if (!m_product.note.isEmpty())
        m_productNote->setPlainText(m_product.note);
    // The video button shows only when the detail's video field is not empty.
    m_videoButton->setVisible(!m_product.video.isEmpty());
    showProductPicture();
}

void ProductDetailsPanel::showProductPicture()
{
    // For product number 1234 the file is 1234.jpg under the local store folder. It is loaded only
    // when isPlainName accepts the name and the file exists; a missing or unreadable file leaves
    // the label saying there is no picture.
    const QString path = m_exchange.localStoreFolder() + pictureFile();
    QPixmap pixmap;
    if (isPlainName(pictureFile()) && QFileInfo::exists(path))
        pixmap.load(path);
    if (pixmap.isNull())
        m_picture->setText(texts::noProductPicture);
    else
        m_picture->setPixmap(pixmap);
}

void ProductDetailsPanel::showPicturePanel()
{
    // Shown already: showing a control again would style it now, hidden tab or not.
    if (m_branchPanel->isHidden())
        return;
    m_branchPanel->hide();
    m_picturePanel->show();
    m_branchesButton->show();
    m_pictureButton->hide();
}

void ProductDetailsPanel::showBranches()
{
    // The panels swap before the lookup runs, so the branch panel shows even when the lookup fails
    // or finds nothing.
    m_picturePanel->hide();
    m_branchPanel->show();
    m_pictureButton->show();
    m_branchesButton->hide();
    run([this] {
        // Clearing first means a previous product's branches never stay listed when this product
        // has none or the lookup fails.
        m_branches->clear();
        const QList<ProductEntry> branches = m_exchange.branchesOf(m_product.number);
        if (branches.isEmpty())
            return;
        m_branches->setEntries(branches, m_exchange.localStoreFolder(),
                               categoryPicture(m_store.categoryNumber));
        // With eleven or more branches, the first becomes current; with ten or fewer, no entry is
        // made current.
        if (m_branches->rowCount() > 10)
            m_branchList->setCurrentIndex(m_branches->index(0, 0));
    });
}

void ProductDetailsPanel::watchVideo()
{
    // The video address is opened inside run, so a failure is handled by guarded instead of
    // leaving the slot.
    run([this] { openWebAddress(*m_platform.urlOpener, m_product.video); });
}

void ProductDetailsPanel::refreshPicture()
{
    // Before any tap there is no product whose picture could be fetched.
    if (!m_tapped)
        return;
    run([this] {
        // The refresh's messages are shown before the picture is reloaded from disk; the product's
        // number then goes out with pictureRefreshed for any view that shows the same picture.
        showMessagesOf(*m_platform.dialogs, m_exchange.refreshPicture(pictureFile()).messages);
        showProductPicture();
        Q_EMIT pictureRefreshed(m_product.number);
    });
}

} // namespace nuvo
