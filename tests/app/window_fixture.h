#pragma once

#include "app/tfinter.h"
#include "toolkit/application.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>
#include <ostream>

// A shown main window on the offscreen platform; exceptions that reach the
// event boundary are recorded instead of shown in a message box.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application()->setExceptionHandler([this](const QString &message) { errors << message; });
        window = std::make_unique<TFInter>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        application()->setExceptionHandler({});
    }

    static Application *application() { return static_cast<Application *>(QCoreApplication::instance()); }

    template<typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Changes the lesson state as no control can, without a paint or a step.
    template<typename Edit>
    void editState(Edit edit)
    {
        LessonState state = window->lesson().state();
        edit(state);
        window->lesson().replaceState(state, window->lesson().ticks());
    }
    // A, B and F at these x, shown.
    void placeHandles(int ax, int bx, int fx)
    {
        editState([&](LessonState &s) {
            s.A().setX(ax);
            s.B().setX(bx);
            s.F().setX(fx);
        });
        window->lesson().refresh();
    }

    QRgb pixel(int x, int y) const { return window->shownPicture().pixel(x, y) & 0xFFFFFF; }

    std::unique_ptr<TFInter> window;
    QStringList errors;
};
