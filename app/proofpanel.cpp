/*
 * Turns clicks on the proof button, list and step buttons into calls on the lesson, and draws the
 * panel from the lesson's state. The handlers leave the panel alone: the lesson's changed signal
 * runs show, which reads the proof and step afresh. The form's controls come from buildForm, so
 * form_ is null until the panel first shows.
 */
#include "app/proofpanel.h"

#include "control/lessoncontroller.h"
#include "toolkit/application.h"
#include "toolkit/closedlist.h"

#include "ui_proofpanel.h"
#include "ui_tfinter.h"

namespace {

// The order is that of the list's entries: an index in CBBeweis picks the proof here, and show
// relies on Lunes being 1.
constexpr Proof Proofs[] = {Proof::Thales, Proof::Lunes};

} // namespace

ProofPanel::ProofPanel(Ui::TFInter &ui, LessonController &lesson)
    : QObject(ui.PBeweis)
    , ui_(ui)
    , lesson_(lesson)
    , descriptionCaption_(ui.P16->text())
{
    ui_.PBeweis->buildOnFirstShow([this](Panel *) { buildForm(); });
    connect(ui_.BBeweis, &QPushButton::toggled, this, [this](bool on) {
        const int chosen = form_ ? form_->CBBeweis->currentIndex() : 0;
        if (on && lesson_.tasks().isOpen())
            lesson_.openTasks(false); // the proof takes the tasks' place
        lesson_.showProof(on ? Proofs[std::max(chosen, 0)] : Proof::None);
    });
    // The tasks opened take the proof's place.
    connect(&lesson_, &LessonController::tasksChanged, this, [this] {
        if (lesson_.tasks().isOpen() && lesson_.proofShown().proof != Proof::None)
            lesson_.showProof(Proof::None);
    });
    connect(&lesson_, &LessonController::changed, this, &ProofPanel::show);
    show();
}

// Defined here, where Ui::ProofForm is complete, as the unique_ptr needs to delete it.
ProofPanel::~ProofPanel() = default;

void ProofPanel::buildForm()
{
    form_ = std::make_unique<Ui::ProofForm>();
    form_->setupUi(ui_.PBeweis);
    applyFontHeights(ui_.PBeweis);
    offerListsOnlyWhenOpen(ui_.PBeweis);
    shareColumnWidth(form_->WBeweis);
    for (Proof proof : Proofs)
        form_->CBBeweis->addItem(proofName(proof));
    // activated comes only from the user's choice, so setCurrentIndex in show does not call back
    // into the lesson.
    connect(form_->CBBeweis, &QComboBox::activated, this, [this](int index) { lesson_.showProof(Proofs[index]); });
    connect(form_->BSchrittWeiter, &QPushButton::clicked, &lesson_, &LessonController::nextProofStep);
    connect(form_->BSchrittZurueck, &QPushButton::clicked, &lesson_, &LessonController::previousProofStep);
}

void ProofPanel::show()
{
    const ProofPlace place = lesson_.proofShown();
    const bool open = place.proof != Proof::None;
    if (ui_.BBeweis->isChecked() != open) {
        // Unblocked, toggled would call showProof with the list's old entry: Lunes opened before
        // the form exists would turn into Thales, index 0.
        const QSignalBlocker quiet(ui_.BBeweis);
        ui_.BBeweis->setChecked(open);
    }
    if (!open && !ui_.PBeweis->isVisible())
        return;
    if (!lesson_.tasks().isOpen()) {
        for (QWidget *description :
             {static_cast<QWidget *>(ui_.M2), static_cast<QWidget *>(ui_.P10), static_cast<QWidget *>(ui_.P30Right)})
            description->setVisible(!open);
    }
    // Must come before form_ is used below, since the first showing builds it.
    ui_.PBeweis->setVisible(open);
    // On a later step the caption already reads "Beweis" and must not replace the saved one.
    if (open && ui_.P16->text() != tr("Beweis"))
        descriptionCaption_ = ui_.P16->text();
    if (!lesson_.tasks().isOpen())
        ui_.P16->setText(open ? tr("Beweis") : descriptionCaption_);
    if (!open)
        return;
    const int steps = proofStepCount(place.proof);
    form_->CBBeweis->setCurrentIndex(place.proof == Proof::Lunes ? 1 : 0);
    form_->LSchritt->setText(tr("Schritt %1 von %2").arg(place.step + 1).arg(steps));
    const std::optional<ProofStep> step = lesson_.proofStepShown();
    const QString sentence = step ? step->sentence : QString();
    if (form_->LBeweis->text() != sentence) {
        form_->LBeweis->setText(sentence);
        // A screen reader hears the step as it changes.
        form_->LBeweis->setAccessibleName(form_->LSchritt->text() + QStringLiteral(": ") + sentence);
    }
    form_->BSchrittZurueck->setEnabled(place.step > 0);
    // Steps count from 0: of 5 steps the last is 4, shown as 5, and 4 + 1 < 5 fails.
    form_->BSchrittWeiter->setEnabled(place.step + 1 < steps);
}
