#pragma once

// The real main window and mask dialog on the offscreen platform, with the settings file in a
// temporary folder and every box and file dialog answered by a script.
//
//     TEST_F(MainWindowTest, Something) {
//         WriteFile("dotrune.ini", "EditChar=65\r\n");
//         Start();                       // creates both windows, shows Form1, waits for the first tick
//         form1->FullClick(form1->Full);
//     }

#include "model/tables.h"
#include "platform/application.h"
#include "support/glyph_rows.h"
#include "support/screen_pixels.h"
#include "support/scripted_dialogs.h"
#include "support/window_input.h"
#include "ui/clipboardmasku.h"
#include "ui/config_location.h"
#include "ui/dotruneu.h"
#include "ui/program_start.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest()
    {
        ResetTables();
        LcdShift = 0;
        SetConfigFileName(SettingsPath());
    }

    ~MainWindowTest() override
    {
        form2.reset();
        form1.reset();
        SetConfigFileName("");
    }

    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    std::string SettingsPath() const { return Path("dotrune.ini"); }

    void WriteFile(const std::string& name, const std::string& bytes) const
    {
        QFile file(QString::fromStdString(Path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    std::string ReadFile(const std::string& path) const
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll().toStdString();
    }

    // A different glyph for every code (rows 0 and 1 hold the code's bits), so a glyph shown or stored
    // under the wrong code shows.
    static void FillSetWithPatterns()
    {
        for (std::uint32_t code = 0; code < 256; ++code) {
            TCharPixels& glyph = FontChars[code];
            SetRowValue(glyph, 0, code & 0x1F);
            SetRowValue(glyph, 1, code >> 5);
            for (int row = 2; row < GlyphRows; ++row)
                SetRowValue(glyph, row, code + static_cast<std::uint32_t>(row) * 7);
        }
    }

    // Telling what a step repainted: Mark fills every pixel of a cell's grid with Marker and puts that
    // on the screen; a repaint of the cell replaces it, so MarkedPixels (0-40) shows what was left alone.
    static constexpr TColor Marker = 0xFF00FF;  // no colour of the program's

    static void Mark(const TCharCell& cell)
    {
        Dispatch([&] {
            cell.Grid->Canvas().SetBrushColor(Marker);
            for (int col = 0; col < GlyphColumns; ++col)
                for (int row = 0; row < GlyphRows; ++row)
                    cell.Grid->Canvas().FillRect(cell.Grid->CellRect(col, row));
        });
    }

    static int MarkedPixels(const TCharCell& cell)
    {
        const QImage image = ScreenPixels(cell.Grid->Widget());
        int marked = 0;
        for (int col = 0; col < GlyphColumns; ++col)
            for (int row = 0; row < GlyphRows; ++row) {
                const TRect rect = cell.Grid->CellRect(col, row);
                marked += (image.pixel(rect.Left, rect.Top) & 0xFFFFFFu) == Marker ? 1 : 0;
            }
        return marked;
    }

    // Marks all 42 grids and gives every MemList line the text "marker k", which no repaint writes.
    void MarkAll() const
    {
        for (const auto& column : LcdCells)
            for (const auto& cell : column)
                Mark(cell);
        for (const auto& cell : MemCells)
            Mark(cell);
        Mark(ChBCell);
        Mark(ChLCell);
        for (int code = 0; code < UserCharCount; ++code)
            form1->MemList->SetItem(code, "marker " + std::to_string(code));
    }

    // Both windows created, as at program start; Form1 still hidden, its start-up timer on.
    void Create()
    {
        TProgramWindows windows = StartProgram();
        form1 = std::move(windows.MainWindow);
        form2 = std::move(windows.MaskDialog);
    }

    // Create, show the main window and let the event loop deliver the start-up tick.
    void Start()
    {
        Create();
        form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1->Widget()));
        QElapsedTimer waited;
        waited.start();
        while (form1->Startup->Enabled() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_FALSE(form1->Startup->Enabled());
        QCoreApplication::processEvents();
    }

    // What the screen shows at the centre of pixel (col, row) of a cell's grid, as 0xRRGGBB.
    static unsigned ScreenCellColor(const TCharCell& cell, int col, int row)
    {
        const TRect rect = cell.Grid->CellRect(col, row);
        return ScreenPixel(cell.Grid->Widget(), (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    }

    // The glyph that the screen shows in a cell's grid: a pixel is set where it has the cell's OnColor.
    static TCharPixels ScreenGlyph(const TCharCell& cell)
    {
        const QImage image = ScreenPixels(cell.Grid->Widget());
        TCharPixels glyph{};
        for (int col = 0; col < GlyphColumns; ++col)
            for (int row = 0; row < GlyphRows; ++row) {
                const TRect rect = cell.Grid->CellRect(col, row);
                const unsigned color =
                    image.pixel((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2) & 0xFFFFFFu;
                glyph[col][row] = color == cell.OnColor ? 1 : 0;
            }
        return glyph;
    }

    // A left click at the middle of a control, sent through its window.
    static void ClickControl(const TControl* control)
    {
        window_input::Click(control->Widget(), Qt::LeftButton, control->Widget()->rect().center());
    }

    // Where the check box of MemList item `code` is, in the list's viewport.
    QPoint MemListTickPoint(int code) const
    {
        auto* list = static_cast<QListWidget*>(form1->MemList->Widget());
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualItemRect(list->item(code));
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
    }

    // A click on the check box of MemList item `code`, as the user ticks or unticks it.
    void ClickMemListTick(int code) const
    {
        window_input::Click(static_cast<QListWidget*>(form1->MemList->Widget())->viewport(), Qt::LeftButton,
                            MemListTickPoint(code));
    }

    // Opens the mask dialog with a click on "Mask" and waits until it is on the screen.
    void ClickMask()
    {
        ClickControl(form1->ClipboardMask);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form2->Widget()));
    }

    std::string Caption() const { return form1->Widget()->windowTitle().toStdString(); }

    // Closes the main window as its close box does; true when it went away.
    bool CloseWindow() const
    {
        form1->Close();
        QCoreApplication::processEvents();
        return !form1->Widget()->isVisible();
    }

    // The texts of the boxes shown so far, each checked to be an error box.
    void ExpectErrorBoxes(const std::vector<std::string>& texts) const
    {
        std::vector<std::string> shown;
        for (const auto& message : dialogs.Messages) {
            shown.push_back(message.Text);
            EXPECT_EQ(message.Caption, "Dotrune");
            EXPECT_EQ(message.Icon, TMsgIcon::Stop);
        }
        EXPECT_EQ(shown, texts);
    }

    // Ends this run as the program ends, so that Start() begins the next one: windows gone, tables as
    // at a process start, nothing recorded. The files stay.
    void EndRun()
    {
        form2.reset();
        form1.reset();
        ResetTables();
        dialogs.Messages.clear();
        dialogs.FileDialogs.clear();
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
};
