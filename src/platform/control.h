#pragma once

#include "events.h"
#include "font.h"

#include <string>

class QWidget;
class TForm;

enum TCursor { crDefault, crHandPoint };

// A control on a form: one Qt widget with the position, size, hint and font the program gives it.
class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    QWidget* Widget() const { return widget_; }
    TForm* Owner() const { return owner_; }

    void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetHint(const std::string& hint);  // 8-bit; each CR starts a new line
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    void SetCursor(TCursor cursor);
    void SetFocus();
    bool Focused() const;

protected:
    // Takes the widget, parents it to the owner's client area and registers with the owner.
    TControl(TForm* owner, QWidget* widget);
    virtual void FontChanged() {}
    // Shapes, labels and speed buttons lie beneath every windowed control of the form.
    void MakeGraphic();

private:
    friend class TForm;
    TForm* owner_;
    QWidget* widget_;
    TFont font_;
    bool ownFont_ = false;  // else the form's font
    void ParentFontChanged(const TFont& font);
};
