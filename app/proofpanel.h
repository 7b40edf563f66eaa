#pragma once

#include <QObject>

#include <memory>

class LessonController;
namespace Ui {
class TFInter;
class ProofForm;
}

// The window's proofs: the button that opens them in place of the
// description, and the panel that shows the proof chosen, its step's
// sentence with the figure's numbers, and the buttons through its steps.
// It only shows what the lesson says; the tasks and a proof take the
// description's place in turn. The panel's controls are built the first
// time a proof opens.
class ProofPanel : public QObject
{
    Q_OBJECT

public:
    ProofPanel(Ui::TFInter &ui, LessonController &lesson);
    ~ProofPanel() override;

private:
    void buildForm();
    void show();

    Ui::TFInter &ui_;
    LessonController &lesson_;
    std::unique_ptr<Ui::ProofForm> form_;
    QString descriptionCaption_; // the description's own caption, back when the proof closes
};
