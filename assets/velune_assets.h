#pragma once

#include <QString>

// Where the baked pictures are in the program's resources. Linking velune_assets is all it
// takes for them to be there.
namespace velune_assets {

// The picture of a box of the picture stack, by the box's name: ":/pictures/Image3.bmp".
QString picturePath(const QString &box);

// The window icon, 32 × 32 in 16 colours.
inline constexpr char iconPath[] = ":/icon/velune.png";

} // namespace velune_assets
