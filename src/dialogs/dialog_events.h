// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class DialogHost;
class QWidget;

// What the length and transparency dialogs and the unit converter do alike. While one of
// them is the active window, the polling timer leaves the keys to its fields. Over the window
// the pointer shows the arrow; leaving it brings the cross-hair back while the interactive
// tick marks are on.
class DialogEvents final : public QObject
{
    Q_OBJECT

public:
    DialogEvents(QWidget &window, DialogHost &host);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DialogHost &m_host;
};
