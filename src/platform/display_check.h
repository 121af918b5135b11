// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why the X display that Qt's xcb platform is about to use cannot be opened, as one line for
// the user, or an empty text when it opens or Qt is set to run on another platform. Qt itself
// would abort with advice to reinstall the program. The program's arguments may name
// another platform or display for Qt (-platform, -display); Qt then checks for itself.
QString x11DisplayProblem(int argc, const char *const *argv);
