#pragma once

#include "common/color.h"
#include "events.h"
#include "font.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;
class TControl;

enum TFormBorderStyle { bsSingle, bsDialog };

// A top-level window. Controls created with a form as owner live on it and die with it.
class TForm : public TObject {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    QWidget* Widget() const;

    // 8-bit caption, optionally followed by a file name given as path bytes.
    void SetCaption(const std::string& text, const std::string& fileNameBytes = {});
    int Left() const;  // outer edge, screen pixels
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetClientSize(int width, int height);
    // bsSingle: fixed size, minimise box, no maximise box; bsDialog: fixed size, close box only.
    void SetBorderStyle(TFormBorderStyle style);
    void SetShowHint(bool show);  // hints of the form's controls show when the mouse rests on them
    void SetFont(const TFont& font);  // the font of every control without one of its own
    const TFont& Font() const { return font_; }
    void SetColorBtnFace();
    // The window's icon from rows of palette indices, one hexadecimal digit ('0'-'F') a pixel.
    void SetIcon(const std::vector<std::string>& rows, const std::vector<TColor>& palette);

    // Tab order of the windowed controls, first to last; the first one gets the focus when shown.
    void SetTabOrder(const std::vector<TControl*>& controls);

    void Show();  // shows the form (OnShow runs) or, when visible, brings it to the front
    void Hide();
    bool Visible() const;
    void Close();  // as the close box does: OnClose decides

    // Runs OnCreate through the dispatcher; called by a derived form once its controls exist.
    void DoCreate();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;  // Action starts as caHide; caNone keeps the form open

    // Used by controls to register themselves. The form owns its controls and deletes them before its
    // window; Forget takes a control off the list without deleting it.
    void Adopt(TControl* control);

private:
    friend class TControl;
    void Forget(TControl* control);

    class Window;
    Window* window_;
    TFont font_;
    std::vector<std::unique_ptr<TControl>> controls_;
    TControl* firstInTabOrder_ = nullptr;
};
