#pragma once

#include <QObject>
#include <QString>

#include <functional>

class LessonController;
class QWidget;

// The figure as a document program keeps its file (Qt's application
// example is the model): the window's title names the figure last opened or
// saved and marks changes since, and closing the window, which would lose
// them, asks first. Opening another figure and a fresh start are steps that
// Ctrl+Z takes back, so they lose nothing and ask nothing.
class FigureDocument : public QObject
{
    Q_OBJECT

public:
    FigureDocument(QWidget &window, LessonController &lesson);

    // The figure's file, once it was opened or saved; empty before.
    QString path() const { return path_; }
    // The figure at path was read into the lesson, or written from it.
    void opened(const QString &path);
    void saved(const QString &path);

    // How the window saves the figure, saying whether it did.
    void setSave(std::function<bool()> save) { save_ = std::move(save); }
    // Whether the changes may go: none made, saved now ("Speichern"), or let
    // go ("Verwerfen"); "Abbrechen", or closing the question, keeps
    // everything as it is.
    bool maybeSave();

private:
    void showTitle();

    QWidget &window_;
    LessonController &lesson_;
    QString path_;
    QString caption_; // the window's own caption, after the figure's name
    std::function<bool()> save_;
};
