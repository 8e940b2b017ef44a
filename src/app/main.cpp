#include "platform/application.h"
#include "ui/program_start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The program takes no command-line options, Qt's own included: it sees only its name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    const TProgramWindows windows = StartProgram();
    return Application.Run();
}
