#include "ListDelegates.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

namespace nuvo {

namespace {

constexpr int kMargin = 6;

// Keeps a label over the whole of the widget it watches.
class FillParent : public QObject {
public:
    FillParent(QWidget* watched, QWidget* filler)
        : QObject(filler)
        , m_filler(filler)
    {
        watched->installEventFilter(this);
        filler->setGeometry(watched->rect());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_filler->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QWidget* m_filler;
};

} // namespace

PictureEntryDelegate::PictureEntryDelegate(QSize picture, int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_picture(picture)
    , m_rowHeight(rowHeight)
{}

QRect PictureEntryDelegate::pictureRect(const QRect& item) const
{
    return QRect(item.left() + kMargin, item.top() + (item.height() - m_picture.height()) / 2,
                 m_picture.width(), m_picture.height());
}

QRect PictureEntryDelegate::textRect(const QRect& item) const
{
    const int left = pictureRect(item).right() + 1 + kMargin;
    return QRect(left, item.top() + 2, item.right() - kMargin - left, item.height() - 4);
}

QSize PictureEntryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The list gives each entry its whole width; only the height is the entry's own.
    return QSize(1, m_rowHeight);
}

void PictureEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    painter->save();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull())
        icon.paint(painter, pictureRect(opt.rect), Qt::AlignCenter);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    drawWrappedText(painter, textRect(opt.rect), index.data(Qt::DisplayRole).toString(),
                    Qt::AlignRight | Qt::AlignVCenter);
    painter->restore();
}

void RightToLeftTextDelegate::initStyleOption(QStyleOptionViewItem* option,
                                              const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The cell's place follows the grid's direction; only the reading order changes.
    option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment);
    option->direction = Qt::RightToLeft;
}

void drawWrappedText(QPainter* painter, const QRect& rect, const QString& text,
                     Qt::Alignment alignment)
{
    if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    const QFontMetricsF metrics(painter->font());
    QTextOption option(Qt::AlignAbsolute | (alignment & Qt::AlignHorizontal_Mask));
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QTextLayout layout(text, painter->font());
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    qreal height = 0;
    bool cut = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        if (height + line.height() > rect.height() && !lines.isEmpty()) {
            cut = true;
            break;
        }
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines.append(line);
    }
    layout.endLayout();

    qreal top = rect.top();
    if (alignment & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    else if (alignment & Qt::AlignBottom)
        top += rect.height() - height;
    painter->save();
    painter->setClipRect(rect);
    for (int i = 0; i < lines.size(); ++i) {
        const QTextLine& line = lines[i];
        if (cut && i == lines.size() - 1) {
            // The last line that fits ends in an ellipsis for the text it leaves out.
            const QString rest = text.mid(line.textStart());
            const QString elided = metrics.elidedText(rest, Qt::ElideRight, rect.width());
            QTextLayout last(elided, painter->font());
            last.setTextOption(option);
            last.beginLayout();
            QTextLine only = last.createLine();
            only.setLineWidth(rect.width());
            last.endLayout();
            only.draw(painter, QPointF(rect.left(), top + line.y()));
        } else {
            line.draw(painter, QPointF(rect.left(), top));
        }
    }
    painter->restore();
}

QLabel* addEmptyText(QAbstractScrollArea* view, const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, view->viewport());
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMargin(12);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color: #757575; font-size: 14pt;"));
    new FillParent(view->viewport(), label);
    return label;
}

} // namespace nuvo
