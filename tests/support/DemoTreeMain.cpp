// Writes the demo server's tree below the "public_html" folder given.
#include "DemoTree.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Drawing pictures needs a platform plugin. Offscreen is used so the tool runs without a
    // display, unless the caller has already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit codes: 2 for a missing argument, 1 when any write failed, and 0 on success.
    if (argc < 2) {
        QTextStream(stderr) << "usage: nuvomart_demo_tree PUBLIC_HTML\n";
        return 2;
    }
    const nuvo::test::ServerTree tree(QString::fromLocal8Bit(argv[1]));
    const bool ok = nuvo::test::writeDemoTree(tree);
    QTextStream(stdout) << (ok ? "demo tree written to " : "FAILED to write the demo tree in ")
                        << tree.publicHtml() << '\n';
    return ok ? 0 : 1;
}
