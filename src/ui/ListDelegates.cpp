/*
 * Helpers for list drawing. drawWrappedText lays text out with QTextLayout, keeps the lines that
 * fit the rectangle's height and elides the last kept line when any were left out. addEmptyText
 * puts a label on a view's viewport, and a FillParent filter keeps it sized to that viewport.
 */
#include "ListDelegates.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

namespace nuvo {

namespace {

// Keeps a label over the whole of the widget it watches.
class FillParent : public QObject {
public:
    // The filter is a child of the filler, so it is deleted along with the label it resizes.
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
        // Returning false lets the resize reach the watched widget as usual.
        return false;
    }

private:
    QWidget* m_filler;
};

} // namespace

void drawWrappedText(QPainter* painter, const QRect& rect, const QString& text,
                     Qt::Alignment alignment)
{
    if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    const QFontMetricsF metrics(painter->font());
    // AlignAbsolute keeps left and right as given, so the right-to-left direction does not mirror
    // the horizontal alignment. The vertical bits are dropped here and applied when the drawing
    // starts.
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
        // The first line is kept even when it is taller than the rectangle, so some text always
        // shows and the clip rectangle cuts what overflows. Any later line that would pass the
        // bottom stops the layout and marks the text as cut.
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
    // For example, a rectangle 60 pixels high holding 40 pixels of lines starts them 10 pixels
    // below its top when centred, and 20 when bottom-aligned.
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
            // The elided line is laid out alone at y 0, so the y of the line it replaces is added
            // here; the other lines already carry their y from setPosition.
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
