#pragma once

#include "Devices.h"

#include <QObject>
#include <QTimer>

namespace nuvo {

// A desktop grants every permission at once, without a rationale; the result
// still arrives after the asking handler has returned, as on a phone.
class DesktopPermissions final : public Permissions {
public:
    void request(const QStringList& permissions, Rationale, Result result) override
    {
        QTimer::singleShot(0, [permissions, result] {
            result(permissions, QList<bool>(permissions.size(), true));
        });
    }
};

} // namespace nuvo
