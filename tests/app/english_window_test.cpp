// The window in English: every text the pupil sees is English, the result
// lines carry decimal points, the help is the English page; and in either
// language no control's text is wider than the control.
#include "window_fixture.h"

#include "app/helpwindow.h"
#include "app/savedialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextBrowser>

#include <memory>

namespace {

// Words of the German edition that no English text has.
const char *const GermanWords[] = {"Möndchen", "Inkreis", "Außenkreise", "Innenkreise", "Innenwinkel", "Ergebnisse",
                                   "Verzögerung", "Schrittweite", "Darstellung", "Beschreibung", "Neu beginnen",
                                   "Spur von", "Kathete", "Winkel", "Satz des", "Thaleskreis", "Durchmesser"};

QStringList shownTexts(QWidget *root)
{
    QStringList texts;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
            texts << memo->toPlainText();
    }
    return texts;
}

// The room a control's text needs beside its box, its circle or its frame.
int roomNeeded(QWidget *widget, const QString &text)
{
    const int width = widget->fontMetrics().horizontalAdvance(QString(text).remove(u'&'));
    QStyle *style = widget->style();
    if (qobject_cast<QCheckBox *>(widget))
        return width + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget)
               + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
    if (qobject_cast<QRadioButton *>(widget))
        return width + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget)
               + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
    if (qobject_cast<QPushButton *>(widget))
        return width + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
    return width;
}

// Each shown one-line text against the width of its control.
QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap())
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        if (!widget->isVisibleTo(root) || text.isEmpty() || text.contains(u'\n'))
            continue;
        if (roomNeeded(widget, text) > widget->width())
            cut << QStringLiteral("%1 „%2“: %3 > %4")
                       .arg(widget->objectName(), text)
                       .arg(roomNeeded(widget, text))
                       .arg(widget->width());
    }
    return cut;
}

class EnglishWindow : public WindowTest
{
protected:
    void SetUp() override
    {
        english = std::make_unique<LanguageTexts>(Language::English);
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        english.reset();
    }
    std::unique_ptr<LanguageTexts> english;
};

TEST_F(EnglishWindow, EveryShownTextIsEnglishAndTheNumbersHaveDecimalPoints)
{
    for (const char *name : {"CB1", "CB2", "CB3", "CB4", "CB5", "CB6"})
        control<QCheckBox>(name)->setChecked(true);
    const QStringList texts = shownTexts(window.get());
    for (const QString &text : texts) {
        for (const char *german : GermanWords)
            EXPECT_FALSE(text.contains(QString::fromUtf8(german))) << text.toStdString();
    }
    EXPECT_TRUE(texts.contains("Lunes")) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains("Start over"));
    QStringList lines;
    for (const ReadoutText &line : window->lastReadouts())
        lines << line.text;
    EXPECT_TRUE(lines.contains("Leg BC = 180.2")) << lines.join(u'|').toStdString();
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("\\d,\\d")))) << line.toStdString();

    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_NE(window->helpWindow(), nullptr);
    const QString help = window->helpWindow()->findChild<QTextBrowser *>()->toPlainText();
    EXPECT_TRUE(help.startsWith("Thales’ theorem and the lunes of Hippocrates")) << help.left(80).toStdString();
    EXPECT_EQ(window->helpWindow()->windowTitle(), "Help: Thales’ theorem");
    EXPECT_TRUE(help.contains("179.9° or 180.1°"));
}

// Every task of every grade, its hint and its count, in English.
TEST_F(EnglishWindow, TheTasksSpeakEnglish)
{
    control<QPushButton>("BAufgaben")->click();
    auto *grades = control<QComboBox>("CBKlasse");
    EXPECT_EQ(grades->itemText(2), QStringLiteral("Grade 9–10"));
    for (int grade = 0; grade < grades->count(); ++grade) {
        grades->setCurrentIndex(grade);
        emit grades->activated(grade);
        for (int task = 0; task < 8; ++task) {
            control<QPushButton>("BTipp")->click();
            for (const QString &text : shownTexts(window.get())) {
                for (const char *german : GermanWords)
                    EXPECT_FALSE(text.contains(QString::fromUtf8(german))) << text.toStdString();
                for (const char *german : {"Aufgabe", "Verschiebe", "Schiebe", "Mache", "Richtig", "Gelöst", "Klasse",
                                           "Tipp", "Weiter", "Prüfen", "Dreieck", "Berechne", "Zahl"})
                    EXPECT_FALSE(text.contains(QString::fromUtf8(german))) << text.toStdString();
            }
            control<QPushButton>("BWeiter")->click();
        }
    }
    EXPECT_EQ(control<QComboBox>("CBAufgabe")->currentText(), QStringLiteral("Task 8 of 8"));
    EXPECT_FALSE(control<QPushButton>("BWeiter")->isEnabled()) << "no task after the last";
}

// The save dialog offers its names in English too: a worksheet's (the
// first of the three grades' filters) and a figure's.
TEST_F(EnglishWindow, TheSaveDialogOffersEnglishNames)
{
    SaveDialog dialog(window.get());
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    const QStringList filters = dialog.nameFilters();
    // Eight kinds, or seven in a build that writes no SVG (the Windows edition's).
#ifdef ZEDAZUD_HAVE_SVG
    ASSERT_EQ(filters.size(), 8);
#else
    ASSERT_EQ(filters.size(), 7);
#endif
    const QString worksheet = filters[filters.size() - 4], figure = filters.back();
    for (const auto &[filter, offered] : {std::pair{worksheet, "worksheet.pdf"}, std::pair{figure, "figure.zedazud"}}) {
        dialog.selectNameFilter(filter);
        emit dialog.filterSelected(filter);
        EXPECT_EQ(name->text(), QString::fromUtf8(offered)) << filter.toStdString();
    }
}

// A proof's every step, its sentence wrapped within the column: its label as
// high as its lines need, or the panel scrolls to it; nothing cut sideways.
// (--scale magnifies the whole window by Qt's scale factor, so this holds on
// a projector as at the design's size.)
void expectStepWhole(TFInter &shown, const char *edition)
{
    auto *label = shown.findChild<QLabel *>(QStringLiteral("LBeweis"));
    auto *next = shown.findChild<QPushButton *>(QStringLiteral("BSchrittWeiter"));
    ASSERT_TRUE(label && next);
    for (int step = 0; step < 4; ++step) {
        QTest::qWait(20);
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << edition << ", step " << step + 1;
        EXPECT_LE(label->width(), label->parentWidget()->width()) << edition << ", step " << step + 1;
        next->click();
    }
}

TEST_F(EnglishWindow, NoTextIsWiderThanItsControl)
{
    EXPECT_EQ(cutTexts(window.get()), QStringList()) << "English";
    control<QPushButton>("BAufgaben")->click();
    EXPECT_EQ(cutTexts(window.get()), QStringList()) << "English, the tasks open";
    control<QPushButton>("BBeweis")->click();
    EXPECT_EQ(cutTexts(window.get()), QStringList()) << "English, a proof open";
    expectStepWhole(*window, "English");
    english.reset();
    TFInter german;
    german.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&german));
    EXPECT_EQ(cutTexts(&german), QStringList()) << "German";
    german.findChild<QPushButton *>(QStringLiteral("BBeweis"))->click();
    EXPECT_EQ(cutTexts(&german), QStringList()) << "German, a proof open";
    expectStepWhole(german, "German");
}

} // namespace
