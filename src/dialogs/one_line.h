// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// Keeps the field's text on one line: a line break that arrives in it, pasted, dropped or
// set, becomes a blank, so that the number before it still reads as typed.
void keepOnOneLine(QLineEdit &field);
