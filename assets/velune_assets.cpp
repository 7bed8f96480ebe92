/*
 * Builds a picture's resource path from its box name.
 */
#include "velune_assets.h"

namespace velune_assets {

QString picturePath(const QString &box)
{
    return QStringLiteral(":/pictures/%1.bmp").arg(box);
}

} // namespace velune_assets
