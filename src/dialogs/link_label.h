// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QUrl>

class DialogHost;

// A link on the about page: a text in the link colour that turns to the active link colour
// and is underlined while the pointer is over it, or a picture; a click opens its address.
class LinkLabel final : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(DialogHost &host, const QUrl &address, QWidget *parent);

    QUrl address() const { return m_address; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showHover(bool hover);

    DialogHost &m_host;
    QUrl m_address;
};
