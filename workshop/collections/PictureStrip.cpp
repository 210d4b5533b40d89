// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/collections/PictureStrip.h"

#include <QFile>
#include <QtEndian>

namespace PictureStrip {

std::optional<int> pictureCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(26);
    // "BM", the file header (14 bytes), then a DIB header whose size tells its kind.
    if (head.size() < 26 || !head.startsWith("BM"))
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    const quint32 dibSize = qFromLittleEndian<quint32>(bytes + 14);
    qint64 width = 0;
    qint64 height = 0;
    if (dibSize == 12) {   // the old OS/2 header: 16-bit sizes
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
    } else if (dibSize >= 40) {
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qFromLittleEndian<qint32>(bytes + 22);
    } else {
        return std::nullopt;
    }
    if (width <= 0 || height == 0)
        return std::nullopt;
    return int(width / CellSize);
}

} // namespace PictureStrip
