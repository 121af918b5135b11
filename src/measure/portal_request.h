// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusAbstractInterface>
#include <QVariantMap>

namespace measure {

// The portal's org.freedesktop.portal.Request object for one call: connecting to Response
// subscribes to the signal on the bus.
class PortalRequest final : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    PortalRequest(const QString &path, const QDBusConnection &bus, QObject *parent);

Q_SIGNALS:
    // 0: done, with "uri" in results; 1: the user refused; 2: it failed otherwise.
    void Response(uint response, const QVariantMap &results);
};

} // namespace measure
