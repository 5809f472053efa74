/*
 * Holds small builders and helpers shared by the panels: buttons, labels and edits set up one way,
 * label elision and wrapping, window setup, and pictures drawn from SVG resources. picture returns
 * an icon backed by LazyPicture. LazyPicture reads each named SVG once into a static renderer map
 * and caches each drawn size, mode and scale in QPixmapCache. Elision uses an event filter that
 * paints the label itself. One-line edits use a validator that strips line breaks from any text
 * the edit takes.
 */
#include "Widgets.h"

#include <QApplication>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace nuvo {

namespace {

// Paints a label's text elided to the label's width instead of the label itself.
class ElidedPainter : public QObject {
public:
    // Parented to the label, so the painter lives exactly as long as the label.
    explicit ElidedPainter(QLabel* label)
        : QObject(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only painting is taken over; every other event reaches the label unchanged.
        if (event->type() != QEvent::Paint)
            return false;
        auto* label = static_cast<QLabel*>(watched);
        QPainter painter(label);
        const QRect r = label->contentsRect();
        // Text wider than the contents rectangle is cut at the right end and given an ellipsis.
        const QString text =
            label->fontMetrics().elidedText(label->text(), Qt::ElideRight, r.width());
        label->style()->drawItemText(
            &painter, r, QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
            label->palette(), label->isEnabled(), text, label->foregroundRole());
        // Returning true keeps QLabel's own paint, with the full text, from running.
        return true;
    }
};

// A picture from the resources, read and drawn only when first painted, once per
// picture and size however many controls show it: a window that is built but not
// yet shown, or shows the picture on a hidden page, pays nothing for it. The
// drawing is read once and drawn straight at the size asked for.
class LazyPicture final : public QIconEngine {
public:
    explicit LazyPicture(QString name)
        : m_name(std::move(name))
    {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Without a paint device the ratio is taken as 1.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // Keeps the drawing's proportions inside rect and centres it: a drawing 100 by 50 in a 40
        // by 40 rect gets 40 by 20, with 10 pixels free above and below.
        QRect target(QPoint(), actualSize(rect.size(), mode, state));
        target.moveCenter(rect.center());
        // The pixmap is drawn in device pixels: at ratio 2, that 40 by 20 target is drawn 80 by
        // 40.
        painter->drawPixmap(target, drawnAt((QSizeF(target.size()) * scale).toSize(), mode, scale));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawnAt(actualSize(size, mode, state), mode, 1.0);
    }
    // QIcon asks with the size in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return drawnAt(actualSize(size, mode, state), mode, scale);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize natural = renderer().defaultSize();
        // A drawing with no size of its own, such as one that could not be read, fills the whole
        // size asked for.
        if (natural.isEmpty())
            return size;
        natural.scale(size, Qt::KeepAspectRatio);
        return natural;
    }
    QIconEngine* clone() const override { return new LazyPicture(m_name); }
    QString key() const override { return QStringLiteral("nuvo.picture"); }
    QString iconName() override { return m_name; }
    // The icon always counts as present, even when its resource file is missing.
    bool isNull() override { return false; }

private:
    QPixmap drawnAt(const QSize& pixels, QIcon::Mode mode, qreal scale) const
    {
        // An empty size gives a null pixmap and nothing goes into the cache.
        if (pixels.isEmpty())
            return QPixmap();
        // Name, pixel size, mode and scale all go into the key, so each combination is drawn and
        // cached apart.
        const QString key = QStringLiteral("nuvo.picture:%1:%2x%3:%4:%5")
                                .arg(m_name)
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(int(mode))
                                .arg(scale);
        QPixmap drawn;
        if (QPixmapCache::find(key, &drawn))
            return drawn;
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer().render(&painter);
        painter.end();
        drawn = QPixmap::fromImage(std::move(image));
        // Disabled and selected pictures get the style's generated look; the other modes are shown
        // as drawn.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        // With the ratio set, a pixmap drawn at scale 2 is laid out at half its pixel size.
        drawn.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, drawn);
        return drawn;
    }
    QSvgRenderer& renderer() const
    {
        // The drawings read so far, shared by every control showing one (user-interface thread).
        static std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> read;
        // operator[] adds an empty slot for a new name, so each name's renderer is made once and
        // kept, however its file read.
        std::unique_ptr<QSvgRenderer>& found = read[m_name];
        if (!found)
            found = std::make_unique<QSvgRenderer>(QStringLiteral(":/icons/%1.svg").arg(m_name));
        return *found;
    }

    QString m_name;
};

} // namespace

QIcon picture(const QString& name)
{
    return QIcon(new LazyPicture(name));
}

QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent,
                        const QString& iconName)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // A screen reader reads the caption itself, also after it changes.
    if (!iconName.isEmpty()) {
        button->setIcon(picture(iconName));
        // Only buttons given an icon name get a picture, shown at 24 by 24.
        button->setIconSize(QSize(24, 24));
    }
    return button;
}

QPushButton* makeFlatButton(const QString& objectName, const QString& caption, QWidget* parent,
                            const QString& iconName)
{
    QPushButton* button = makeButton(objectName, caption, parent, iconName);
    button->setFlat(true);
    return button;
}

QLabel* makeLabel(const QString& objectName, const QString& text, QWidget* parent, int pointSize)
{
    auto* label = new QLabel(text, parent);
    // Labels show names and notes from the server: never as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(objectName);
    // A point size of zero or less keeps the parent's font.
    if (pointSize > 0) {
        QFont f = label->font();
        f.setPointSize(pointSize);
        label->setFont(f);
    }
    return label;
}

EnterLineEdit* makeEdit(const QString& objectName, const QString& accessibleName, QWidget* parent)
{
    auto* edit = new EnterLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    // Every edit made here strips line breaks through its validator.
    keepOnOneLine(edit);
    return edit;
}

namespace {

// Takes line breaks out before the edit stores the text, so that every listener
// of the edit's text sees the one line only.
class OneLineValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const auto isBreak = [](QChar c) {
            return c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
                   c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        };
        // The cursor is clamped into the text, and the breaks before it are counted. With "ab\ncd"
        // and the cursor at 4, one break is counted, the text becomes "abcd" and the cursor moves
        // to 3, still before the d.
        const auto before = std::count_if(
            input.cbegin(), input.cbegin() + qBound(qsizetype(0), qsizetype(pos), input.size()),
            isBreak);
        input.removeIf(isBreak);
        pos -= int(before);
        // Text is never refused; it is only cleaned.
        return Acceptable;
    }
};

} // namespace

void keepOnOneLine(QLineEdit* edit)
{
    edit->setValidator(new OneLineValidator(edit));
}

void elideToWidth(QLabel* label)
{
    label->setWordWrap(false);
    QSizePolicy policy = label->sizePolicy();
    // An ignored horizontal policy lets the layout give the label less than its text's width,
    // which is what makes the elision show.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
    // Needs no keeping: the painter is a child of the label.
    new ElidedPainter(label);
}

void wrapToWidth(QLabel* label)
{
    // The same ignored policy lets wrapped text take whatever width the layout leaves it.
    label->setWordWrap(true);
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
}

void setUpWindow(QWidget* window, const QString& objectName, const QString& caption)
{
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    // Only a title and a close button are asked for, so no minimise or maximise button shows.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint);
}

void toggleWhiteFill(QWidget* window, bool& filled)
{
    // Flips the caller's flag: white fill when on, and the application's window colour again when
    // off.
    filled = !filled;
    window->setAutoFillBackground(filled);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window,
                 filled ? QColor(Qt::white) : QApplication::palette().color(QPalette::Window));
    window->setPalette(pal);
}

void fillPage(QWidget* page, QWidget* content)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

void placeCentred(QWidget* window, QSize clientSize)
{
    // The window is resized first, then centred on the available area of its own screen, or of the
    // primary screen; with neither screen it is only resized.
    window->resize(clientSize);
    if (const QScreen* screen =
            window->screen() ? window->screen() : QApplication::primaryScreen()) {
        QRect area(QPoint(0, 0), clientSize);
        area.moveCenter(screen->availableGeometry().center());
        window->move(area.topLeft());
    }
}

} // namespace nuvo
