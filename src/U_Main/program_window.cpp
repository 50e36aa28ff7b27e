// The windowed program body.

#include <QApplication>
#include <QMessageBox>

// Shows an information box saying that conversion works from the command line only, then returns 0
// without entering Qt's event loop.
int RunWindowedProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, "Inkmorphosis",
                             "This build converts pictures from the command line only:\n"
                             "inkmorphosis -silent IN OUT STYLE ... or inkmorphosis-cli convert.");
    return 0;
}
