#include "ui/program_start.h"

#include "platform/application.h"

TProgramWindows StartProgram()
{
    Application.Initialize();
    Application.SetTitle("Dotrune");
    TProgramWindows windows;
    windows.MainWindow = std::make_unique<TForm1>();
    // The mask dialog comes second: its handlers use the main window's list and mask expansion.
    windows.MaskDialog = std::make_unique<TForm2>();
    return windows;
}
