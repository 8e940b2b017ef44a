#include "ui/clipboardmasku.h"

#include "model/tables.h"
#include "platform/dialogs.h"
#include "ui/dotruneu.h"

TForm2* Form2 = nullptr;

namespace {

TButton* MakeButton(TForm* form, int left, int top, const char* caption)
{
    auto* button = new TButton(form);
    button->SetBounds(left, top, 75, 25);
    button->SetCaption(caption);
    return button;
}

TLabel* MakeLabel(TForm* form, int left, int top, int width, int height, const char* caption)
{
    auto* label = new TLabel(form);
    label->SetBounds(left, top, width, height);
    // Sized for the caption in the font it was laid out with; a wider stand-in face grows it.
    label->SetAutoSize(true);
    label->SetCaption(caption);
    return label;
}

} // namespace

TForm2::TForm2()
{
    // The first instance becomes the global one; the destructor clears the pointer only for that
    // instance, so a second form cannot unset it.
    if (!Form2)
        Form2 = this;
    SetCaption("Edit Clipboard Mask");
    SetBorderStyle(bsDialog);
    SetClientSize(356, 275);
    SetLeft(657);
    SetTop(107);
    SetColorBtnFace();
    SetShowHint(false);
    TFont font;
    font.Name = "MS Sans Serif";
    font.Height = 11;
    SetFont(font);

    ClipboardOK = MakeButton(this, 112, 243, "OK");
    ClipboardOK->OnClick = [this](TObject* s) { ClipboardOKClick(s); };
    ClipboardCancel = MakeButton(this, 192, 243, "Cancel");
    ClipboardCancel->OnClick = [this](TObject* s) { ClipboardCancelClick(s); };
    EditClipboardMask = new TEdit(this);
    EditClipboardMask->SetBounds(7, 23, 338, 21);
    EditClipboardMask->SetHint("Edit Mask");
    EditClipboardMask->OnChange = [this](TObject* s) { EditClipboardMaskChange(s); };
    Label1 = MakeLabel(this, 8, 8, 29, 13, "Mask:");
    Label2 = MakeLabel(this, 8, 56, 69, 13, "Copy example:");
    MemoClipboardText = new TMemo(this);
    MemoClipboardText->SetBounds(8, 72, 337, 161);
    ClipboardHelp = MakeButton(this, 272, 243, "Help");
    ClipboardHelp->OnClick = [this](TObject* s) { ClipboardHelpClick(s); };

    SetTabOrder({EditClipboardMask, ClipboardOK, ClipboardCancel, ClipboardHelp, MemoClipboardText});
    OnShow = [this](TObject* s) { FormShow(s); };
    DoCreate();
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

// Reloads the box from ClipMask, so a draft left behind by Cancel does not come back.
void TForm2::FormShow(TObject* /*Sender*/)
{
    // Emptied first so that the change event rebuilds the example for the current ticks even when the
    // edit already holds the mask (after OK); over an empty edit an empty mask keeps the last example.
    EditClipboardMask->SetText("");
    EditClipboardMask->SetText(ClipMask);
}

void TForm2::EditClipboardMaskChange(TObject* /*Sender*/)
{
    // The preview expands the text in the box, not ClipMask, and asks Form1 for ticks and glyphs,
    // so Form1 must exist by now. With nothing ticked the example stays empty.
    MemoClipboardText->Clear();
    for (int code = 0; code < UserCharCount; ++code)
        if (Form1->MemList->Checked(code))
            MemoClipboardText->Add(Form1->TextMask(EditClipboardMask->Text(), static_cast<std::uint8_t>(code)));
}

void TForm2::ClipboardOKClick(TObject* /*Sender*/)
{
    ClipMask = EditClipboardMask->Text();
    Hide();
}

void TForm2::ClipboardCancelClick(TObject* /*Sender*/)
{
    Hide();
}

void TForm2::ClipboardHelpClick(TObject* /*Sender*/)
{
    ShowMessageBox("Switches:\r#i : number of character\r#x[0-7] : row value in hex\r#d[0-7] : row value in dec\r"
                   "## : # character",
                   "Edit Mask variables", TMsgIcon::None);
}
