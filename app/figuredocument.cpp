#include "app/figuredocument.h"

#include "control/lessoncontroller.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

FigureDocument::FigureDocument(QWidget &window, LessonController &lesson)
    : QObject(&window)
    , window_(window)
    , lesson_(lesson)
    , caption_(window.windowTitle())
{
    connect(&lesson_, &LessonController::modifiedChanged, &window_, &QWidget::setWindowModified);
    showTitle();
}

void FigureDocument::opened(const QString &path)
{
    path_ = QFileInfo(path).absoluteFilePath();
    lesson_.markSaved();
    showTitle();
}

void FigureDocument::saved(const QString &path)
{
    opened(path);
}

// "stunde.zedazud – Zirkelwerk: Satz des Thales", with the mark of changes
// where the desktop puts it; the caption alone before a file, the mark in
// front of it. A title that does not end in the program's name gets it
// appended by Qt: the mark never stands last.
void FigureDocument::showTitle()
{
    window_.setWindowFilePath(path_);
    const QString name = QFileInfo(path_).fileName();
    window_.setWindowTitle(name.isEmpty() ? QStringLiteral("[*]") + caption_
                                          : tr("%1[*] – %2").arg(name, caption_));
    window_.setWindowModified(lesson_.isModified());
}

bool FigureDocument::maybeSave()
{
    if (!lesson_.isModified())
        return true;
    QMessageBox question(QMessageBox::Warning, caption_,
                         tr("Die Figur wurde geändert. Sollen die Änderungen gespeichert werden?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
    question.setObjectName(QStringLiteral("maybeSave"));
    question.setDefaultButton(QMessageBox::Save);
    switch (question.exec()) {
    case QMessageBox::Save:
        return save_ && save_() && !lesson_.isModified();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}
