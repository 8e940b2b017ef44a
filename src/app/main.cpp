#include "platform/application.h"
#include "ui/clipboardmasku.h"
#include "ui/dotruneu.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    // The program takes no command-line options, Qt's own included: it sees only its name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    Application.Initialize();
    Application.SetTitle("Dotrune");
    auto mainWindow = std::make_unique<TForm1>();
    // The mask dialog comes second: its handlers use the main window's list and mask expansion.
    auto maskDialog = std::make_unique<TForm2>();
    const int result = Application.Run();
    maskDialog.reset();
    mainWindow.reset();
    return result;
}
