#pragma once

#include <exception>
#include <functional>
#include <string>

class TForm;

// The application object: title, main form, the event loop, and the one place that catches failures.
class TApplication {
public:
    void Initialize();  // the QApplication must exist already
    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }

    // Shows the main form (the first form created) and runs the event loop until it is closed.
    int Run();
    TForm* MainForm() const { return mainForm_; }

    // The error box: the failure's message ("." added when its last character sorts after "."),
    // captioned with the title, with a stop icon and one OK button.
    void ShowException(const std::exception& failure);

private:
    friend class TForm;
    std::string title_;
    TForm* mainForm_ = nullptr;
};

extern TApplication Application;

// Runs a handler: every call of the program's code from the event loop goes through here. A failure
// is shown in the error box and the caller goes on. Returns false when the handler failed.
// Afterwards, what handlers painted on grids is put on the screen.
bool Dispatch(const std::function<void()>& handler);
