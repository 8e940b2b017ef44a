#pragma once

// A dialog seam for tests: records every box and file dialog the program shows and answers the file
// dialogs from a queue (an empty queue cancels). It is installed while it lives:
//
//     ScriptedDialogs dialogs;
//     dialogs.AnswerFile("/tmp/set.lcd");
//     form.OpenFileButton->Click();
//     ASSERT_EQ(dialogs.FileDialogs.size(), 1u);

#include "platform/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ScriptedDialogs : public TDialogSeam {
public:
    ScriptedDialogs() { SetDialogSeam(this); }
    ~ScriptedDialogs() override { SetDialogSeam(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::vector<TMessageBoxRequest> Messages;
    std::vector<TFileDialogRequest> FileDialogs;
    // Runs while a message box is "open", as the user could act then.
    std::function<void(const TMessageBoxRequest&)> OnMessage;

    void AnswerFile(const std::string& fileName, int filterIndex = 1)
    {
        answers_.push_back(TFileDialogAnswer{fileName, filterIndex});
    }
    void AnswerCancel() { answers_.push_back(std::nullopt); }
    std::size_t PendingAnswers() const { return answers_.size(); }

    void MessageBox(const TMessageBoxRequest& request) override
    {
        Messages.push_back(request);
        if (OnMessage)
            OnMessage(request);
    }

    std::optional<TFileDialogAnswer> FileDialog(const TFileDialogRequest& request) override
    {
        FileDialogs.push_back(request);
        if (answers_.empty())
            return std::nullopt;
        auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

private:
    std::deque<std::optional<TFileDialogAnswer>> answers_;
};
