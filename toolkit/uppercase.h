#pragma once

class QLineEdit;

// The edit field turns what is typed into upper case, as it is typed.
void takeUpperCase(QLineEdit *edit);
