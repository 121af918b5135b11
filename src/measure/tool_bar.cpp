// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/tool_bar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace measure {

namespace {

// Builds the bar from one table, a checkable button per tool, with a label for the tolerance
// behind them. The tool's enum value is the button's id in the group, which links both directions:
// a click comes out as toolChosen(), and showTool() finds the button to check. showTool() does not
// emit toolChosen(), because idClicked follows clicks and not setChecked(), so the owner can call
// it in answer to the signal without a loop.
struct ToolButton
{
    Tool tool;
    const char *name;
    const char *caption;
};

const ToolButton toolButtons[] = {
    { Tool::Spacing, "measureSpacing", QT_TRANSLATE_NOOP("measure::ToolBar", "1 Spacing") },
    { Tool::Horizontal, "measureHorizontal",
        QT_TRANSLATE_NOOP("measure::ToolBar", "2 Horizontal") },
    { Tool::Vertical, "measureVertical", QT_TRANSLATE_NOOP("measure::ToolBar", "3 Vertical") },
    { Tool::Bounds, "measureBounds", QT_TRANSLATE_NOOP("measure::ToolBar", "4 Bounds") },
};

} // namespace

ToolBar::ToolBar(QWidget *parent)
    : QWidget(parent)
    , m_buttons(new QButtonGroup(this))
    , m_tolerance(new QLabel(this))
{
    setObjectName(u"measureToolBar"_s);
    // A child widget paints no background of its own and takes its parent's cursor unless told
    // otherwise.
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    for (const ToolButton &entry : toolButtons) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1StringView(entry.name));
        button->setText(tr(entry.caption));
        button->setCheckable(true);
        // A click must not take the keyboard focus from the widget that has it.
        button->setFocusPolicy(Qt::NoFocus);
        // The group is exclusive by default, so checking one button unchecks the one before.
        m_buttons->addButton(button, int(entry.tool));
        layout->addWidget(button);
    }
    m_tolerance->setObjectName(u"measureTolerance"_s);
    layout->addSpacing(8);
    layout->addWidget(m_tolerance);
    connect(
        m_buttons, &QButtonGroup::idClicked, this, [this](int id) { Q_EMIT toolChosen(Tool(id)); });
}

void ToolBar::showTool(Tool tool)
{
    // A tool that has no button leaves the present mark as it is.
    if (QAbstractButton *button = m_buttons->button(int(tool)))
        button->setChecked(true);
}

void ToolBar::showTolerance(int tolerance)
{
    m_tolerance->setText(tr("Tolerance %1 (wheel)").arg(tolerance));
    // The text's width changes with the number, as from 9 to 10, so the bar is fitted to it again.
    adjustSize();
}

} // namespace measure
