// The floor of start-up: a Qt Widgets program showing one window of the same size,
// built as the program is and ended the same way after its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(370, 580);
    nuvo::quitAfterFirstPaintWhenAsked(&window);
    window.show();
    return app.exec();
}
