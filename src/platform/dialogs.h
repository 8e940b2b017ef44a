#pragma once

#include <optional>
#include <string>

// Modal boxes and file dialogs all go through one seam, which tests replace with scripted answers.
enum class TMsgIcon { None, Stop, Information };

struct TMessageBoxRequest {
    std::string Caption;  // 8-bit text
    std::string Text;     // 8-bit text; each CR starts a new line
    TMsgIcon Icon = TMsgIcon::None;
};

struct TFileDialogRequest {
    bool Save = false;
    std::string Title;
    std::string Filter;       // "Name|pattern|Name|pattern"
    int FilterIndex = 1;      // 1-based
    std::string DefaultExt;   // without the dot
    std::string InitialDir;   // path bytes
    std::string FileName;     // path bytes
    bool OverwritePrompt = false;
};

struct TFileDialogAnswer {
    std::string FileName;  // the full path chosen, path bytes
    int FilterIndex = 1;
};

class TDialogSeam {
public:
    virtual ~TDialogSeam() = default;
    virtual void MessageBox(const TMessageBoxRequest& request) = 0;  // one OK button
    virtual std::optional<TFileDialogAnswer> FileDialog(const TFileDialogRequest& request) = 0;  // empty: cancelled
};

// The seam in use: the real Qt boxes and dialogs unless a test installed its own (nullptr restores them).
TDialogSeam& DialogSeam();
void SetDialogSeam(TDialogSeam* seam);

void ShowMessageBox(const std::string& text, const std::string& caption, TMsgIcon icon);

// An open or save dialog with the settings the program makes; Execute runs it modally.
class TFileDialogBase {
public:
    std::string FileName;     // path bytes
    std::string InitialDir;   // path bytes
    std::string Filter;
    int FilterIndex = 1;
    std::string DefaultExt;
    std::string Title;

    // True when the user confirmed; FileName is then the full path chosen, with "." + DefaultExt added
    // when the chosen name has no extension.
    bool Execute();

protected:
    explicit TFileDialogBase(bool save) : save_(save) {}
    bool overwritePrompt_ = false;

private:
    bool save_;
};

class TOpenDialog : public TFileDialogBase {
public:
    TOpenDialog() : TFileDialogBase(false) {}  // accepts a name of a file that does not exist
};

class TSaveDialog : public TFileDialogBase {
public:
    TSaveDialog() : TFileDialogBase(true) { overwritePrompt_ = true; }  // asks before an existing file
};
