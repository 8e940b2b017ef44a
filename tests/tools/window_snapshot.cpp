// Builds the main window offscreen and writes a PNG of it, to look at:
//   window_snapshot <out.png> [font.lcd] [display text] [edited code] [settings.ini]
// The display text is typed into the display from its first cell on; "\n" in it starts row 1.
#include "model/tables.h"
#include "platform/application.h"
#include "ui/config_location.h"
#include "ui/dotruneu.h"
#include "ui/program_start.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.png> [font.lcd] [display text] [edited code] [settings.ini]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    const std::string settings = argc > 5 ? argv[5] : (QDir::tempPath() + "/dotrune-snapshot-none.ini").toStdString();
    SetConfigFileName(settings);
    const TProgramWindows windows = StartProgram();
    TForm1* form1 = windows.MainWindow.get();
    form1->Show();

    if (argc > 2 && *argv[2]) {
        FontFile = argv[2];
        form1->LoadFont();
    }
    form1->StartupTimer(nullptr);
    if (argc > 3) {
        for (const char* p = argv[3]; *p; ++p) {
            if (p[0] == '\\' && p[1] == 'n') {
                form1->LcdStr->SetCol(0);
                form1->LcdStr->SetRow(1);
                ++p;
                continue;
            }
            auto key = static_cast<std::uint8_t>(*p);
            form1->LcdStrKeyPress(form1->LcdStr, key);
        }
    }
    if (argc > 4)
        form1->EditCharScrollBar->SetPosition(std::atoi(argv[4]));
    QApplication::processEvents();

    const QPixmap picture = form1->Widget()->grab();
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
