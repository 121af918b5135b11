// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The frame of the position read-out: a filled box with a one-pixel border.
class ReadoutBox final : public QWidget
{
    Q_OBJECT

public:
    explicit ReadoutBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
