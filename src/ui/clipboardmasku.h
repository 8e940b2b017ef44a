#pragma once

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"

// The modeless mask dialog: edits the clipboard mask beside a live example of its expansion.
class TForm2 : public TForm {
public:
    TForm2();
    ~TForm2() override;

    TButton* ClipboardOK;
    TButton* ClipboardCancel;
    TEdit* EditClipboardMask;
    TLabel* Label1;
    TLabel* Label2;
    TMemo* MemoClipboardText;
    TButton* ClipboardHelp;

    void ClipboardOKClick(TObject* Sender);
    void FormShow(TObject* Sender);
    void ClipboardCancelClick(TObject* Sender);
    void EditClipboardMaskChange(TObject* Sender);
    void ClipboardHelpClick(TObject* Sender);
};

extern TForm2* Form2;
