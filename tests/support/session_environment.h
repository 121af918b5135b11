// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

// The caller's environment for programs in a test session: a fresh HOME, XDG_CONFIG_HOME,
// XDG_CACHE_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR in `root`, and without the variables
// that would tie a program to the caller's desktop.
QProcessEnvironment freshSessionEnvironment(const QString &root);
