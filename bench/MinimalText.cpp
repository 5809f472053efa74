// The floor of start-up for a window that shows text: the blank program's window
// with one Arabic caption, in the program's appearance (its faces, style and
// translations), built as the program is and ended the same way after its first paint.
#include "Appearance.h"
#include "FirstPaint.h"
#include "Texts.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    nuvo::applyAppearance(app);
    QWidget window;
    window.resize(370, 580);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(nuvo::texts::updateDirectory, &window));
    nuvo::quitAfterFirstPaintWhenAsked(&window);
    window.show();
    return app.exec();
}
