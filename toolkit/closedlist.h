#pragma once

class QWidget;

// A closed combo box's list is not on the screen, yet Qt offers its items to
// a screen reader as showing, at the place where the list last stood. For
// every combo box under root, the items are offered only while the list is
// open, each where it is drawn and no wider than the list.
void offerListsOnlyWhenOpen(QWidget *root);
