// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard snapshot on a real X server, keys held with xdotool.

#include "probe_client.h"
#include "x_session.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class X11KeyboardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_session = std::make_unique<XSession>();
        LINOMET_REQUIRE_X(*m_session);
        m_probe = std::make_unique<ProbeClient>(*m_session);
        ASSERT_TRUE(m_probe->isReady());
        ASSERT_EQ(m_probe->ask(u"platform"_s), u"x11"_s);
    }

    // The probe's answer while the xdotool keys are down; they are released after.
    QString keysWhileHolding(const QStringList &xdotoolKeys)
    {
        for (const QString &key : xdotoolKeys)
            xdotool({ u"keydown"_s, key });
        const QString answer = m_probe->ask(u"keys"_s);
        for (const QString &key : xdotoolKeys)
            xdotool({ u"keyup"_s, key });
        return answer;
    }

    void xdotool(const QStringList &args) { m_session->run(QStringList { u"xdotool"_s } + args); }

    void useLayout(const QString &layout)
    {
        m_session->run({ u"setxkbmap"_s, layout });
        ASSERT_TRUE(m_session->run({ u"setxkbmap"_s, u"-query"_s }).contains(layout));
    }

    ProbeClient &probe() { return *m_probe; }

private:
    std::unique_ptr<XSession> m_session;
    std::unique_ptr<ProbeClient> m_probe;
};

TEST_F(X11KeyboardTest, EachPolledKeyIsDownWhileHeld)
{
    struct Case
    {
        QString xdotoolKey;
        QString down;
    };
    const Case cases[] = {
        { u"Tab"_s, u"Tab"_s },
        { u"h"_s, u"H"_s },
        { u"v"_s, u"V"_s },
        { u"space"_s, u"Space"_s },
        { u"slash"_s, u"Slash"_s },
        { u"Control_L"_s, u"Control"_s },
        { u"Control_R"_s, u"Control"_s },
        { u"Shift_L"_s, u"Shift"_s },
        { u"Shift_R"_s, u"Shift"_s },
        { u"Alt_L"_s, u"Alt"_s },
        { u"Alt_R"_s, u"Alt"_s },
        // Whatever modifier the keyboard maps, but Shift and the locks.
        { u"ISO_Level3_Shift"_s, u"OtherModifier"_s },
        { u"Super_L"_s, u"OtherModifier"_s },
        { u"Super_R"_s, u"OtherModifier"_s },
        // Hyper sits on a key's second level here: xdotool holds Shift with it.
        { u"Hyper_L"_s, u"Shift OtherModifier"_s },
        { u"Mode_switch"_s, u"OtherModifier"_s },
        { u"Num_Lock"_s, u"-"_s },
        { u"Left"_s, u"Left"_s },
        { u"Right"_s, u"Right"_s },
        { u"Up"_s, u"Up"_s },
        { u"Down"_s, u"Down"_s },
        { u"a"_s, u"-"_s },
        { u"Escape"_s, u"-"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xdotoolKey.toStdString());
        EXPECT_EQ(keysWhileHolding({ c.xdotoolKey }), c.down);
        EXPECT_EQ(probe().ask(u"keys"_s), u"-"_s);
    }
}

TEST_F(X11KeyboardTest, KeysHeldTogetherAreAllDown)
{
    EXPECT_EQ(keysWhileHolding({ u"Control_L"_s, u"slash"_s }), u"Slash Control"_s);
    EXPECT_EQ(keysWhileHolding({ u"h"_s, u"v"_s, u"Shift_R"_s }), u"H V Shift"_s);
}

TEST_F(X11KeyboardTest, KeysAreFoundByTheirPlaceUnderOtherLayouts)
{
    struct Case
    {
        QString layout;
        QString xdotoolKey;
        QString down;
    };
    // On a German keyboard the key right of the full stop types "-", on a French one "!";
    // both are where "/" is on a US keyboard. "/" itself is elsewhere there.
    const Case cases[] = {
        { u"de"_s, u"minus"_s, u"Slash"_s },
        { u"de"_s, u"slash"_s, u"Shift"_s },
        { u"de"_s, u"h"_s, u"H"_s },
        { u"fr"_s, u"exclam"_s, u"Slash"_s },
        { u"fr"_s, u"v"_s, u"V"_s },
        { u"fr"_s, u"space"_s, u"Space"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.layout + u' ' + c.xdotoolKey).toStdString());
        useLayout(c.layout);
        EXPECT_EQ(keysWhileHolding({ c.xdotoolKey }), c.down);
    }
}

} // namespace
