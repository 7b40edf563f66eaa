#pragma once

#include <QString>

class QWidget;

// "Über zedazud": the name, the version, the licence and what the lesson is.
QString aboutText();
void showAbout(QWidget *parent);
