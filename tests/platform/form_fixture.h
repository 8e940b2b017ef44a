#pragma once

#include "platform/application.h"
#include "platform/form.h"
#include "support/scripted_dialogs.h"
#include "support/screen_pixels.h"
#include "support/window_input.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A form to put controls on, with the scripted dialog seam installed; ShowForm puts it on the screen.
class FormTest : public testing::Test {
protected:
    FormTest()
    {
        Application.Initialize();
        Application.SetTitle("Dotrune");
        form = std::make_unique<TForm>();
        form->SetClientSize(400, 300);
        form->SetLeft(40);
        form->SetTop(30);
    }

    void ShowForm()
    {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
        QCoreApplication::processEvents();
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<TForm> form;
};
