#pragma once

#include <cstdint>
#include <functional>

// The base of everything that raises events; handlers receive it as their sender.
class TObject {
public:
    virtual ~TObject() = default;
};

// Modifier keys and mouse buttons held with an event, as a set of flags.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TUDBtnType { btNext, btPrev };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// A rectangle, right and bottom edges excluded.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

using TGridDrawState = unsigned;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, std::uint8_t& Key)>;
using TDrawCellEvent = std::function<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
