/*
 * Builds the about text and shows it in a message box; the text is translated anew on each call,
 * so it follows the language installed at that moment.
 */
#include "app/about.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The words of this file, for the translation.
class About
{
    // Gives a static tr() with the context "About" to a class that is no QObject; the translations
    // are looked up under that class name.
    Q_DECLARE_TR_FUNCTIONS(About)
};

} // namespace

QString aboutText()
{
    return About::tr("<h3>zedazud %1</h3>"
                          "<p>Satz des Thales und Möndchen des Hippokrates: eine Unterrichtsstunde zum "
                          "rechtwinkligen Dreieck im Thaleskreis und zu den Möndchen, die zusammen so groß "
                          "sind wie das Dreieck.</p>"
                          "<p>Lizenz: GNU General Public License, Version 3 oder jede spätere Version "
                          "(GPL-3.0-or-later). Das Programm wird ohne jede Gewährleistung weitergegeben.</p>")
        .arg(QStringLiteral(ZEDAZUD_VERSION));
}

void showAbout(QWidget *parent)
{
    // As QMessageBox::about, but Esc closes it as it closes every dialog.
    QMessageBox box(parent);
    box.setWindowTitle(About::tr("Über zedazud"));
    box.setText(aboutText());
    box.setIconPixmap(QApplication::windowIcon().pixmap(64));
    box.setEscapeButton(box.addButton(QMessageBox::Ok));
    // Blocks in an event loop of its own until the box is closed, so the box can live on the
    // stack.
    box.exec();
}
