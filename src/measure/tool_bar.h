// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure/measurement.h"

#include <QWidget>

class QButtonGroup;
class QLabel;

namespace measure {

// The small bar at the top of the monitor under the pointer: a button for each tool and the
// edge tolerance.
class ToolBar final : public QWidget
{
    Q_OBJECT

public:
    explicit ToolBar(QWidget *parent);

    void showTool(Tool tool);
    void showTolerance(int tolerance);

Q_SIGNALS:
    void toolChosen(Tool tool);

private:
    QButtonGroup *m_buttons;
    QLabel *m_tolerance;
};

} // namespace measure
