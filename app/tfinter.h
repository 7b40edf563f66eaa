#pragma once

#include "app/lessonstate.h"
#include "render/paintcontext.h"

#include "ui_tfinter.h"

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

// The lesson's main window. Its controls carry their design names; its
// handlers carry the names of the lesson's design and change the lesson
// state, then repaint through Darstellung.
class TFInter : public QWidget, public Ui::TFInter
{
    Q_OBJECT

public:
    static constexpr QSize DesignSize{1001, 690};

    explicit TFInter(QWidget *parent = nullptr);
    ~TFInter() override;

    LessonState State;
    QStringList TopicList;
    int TopicIndex = 0;
    QImage BackBuffer;
    QTimer Timer1;

    int helpContext() const;
    // The result lines of the last paint, top to bottom as they were written.
    const std::vector<ReadoutText> &lastReadouts() const { return readouts_; }
    // The tick states of CB1 to CB6 as a paint reads them.
    TickStates currentTicks() const;

public slots:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void Neuwert();
    void Darstellung();
    void B1C();
    void CB1Click();
    void CB7Click();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectHandlers();
    void resetSteps();
    void stopSimulation();

    std::vector<ReadoutText> readouts_;
    TextLayoutCache textLayouts_;
    QSize resetPanelSize_;
};
