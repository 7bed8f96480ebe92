/*
 * Installs font and style, shows the start screen and runs the event loop.
 */
#include <QApplication>

#include "layout.h"
#include "windows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kit::installLayoutFont();
    kit::installLayoutStyle();

    // Declared after app, so the windows are deleted while app still exists.
    Windows windows;
    windows.start();
    return app.exec();
}
