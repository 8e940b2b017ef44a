#include "platform/application.h"
#include "ui/clipboardmasku.h"
#include "ui/dotruneu.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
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
