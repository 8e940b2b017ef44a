#pragma once

#include "ui/clipboardmasku.h"
#include "ui/dotruneu.h"

#include <memory>

// The program's two windows, as the start creates them; the mask dialog is deleted first, since its
// handlers use the main window.
struct TProgramWindows {
    std::unique_ptr<TForm1> MainWindow;
    std::unique_ptr<TForm2> MaskDialog;

    TProgramWindows() = default;
    TProgramWindows(TProgramWindows&&) = default;
    TProgramWindows& operator=(TProgramWindows&&) = default;
    ~TProgramWindows() { MaskDialog.reset(); }
};

// The program's start up to its event loop: the application object and its title, then the main window
// (which reads the settings and the character set and starts its start-up timer), then the mask dialog.
// Needs the Qt application object; the caller runs the event loop (Application.Run()).
//
//     TProgramWindows windows = StartProgram();
//     return Application.Run();
TProgramWindows StartProgram();
