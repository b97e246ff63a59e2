#pragma once

#include <string>
#include <vector>

#include "tools/atlaspack/atlas_xml.h"
#include "tools/imagelib/rgba_image.h"

// One picture to place on a page. A plain picture becomes one sprite of its
// name; a sheet keeps the sprites of its atlas, moved with it.
struct PagePiece
{
    std::string name;
    RgbaImage image;
    bool isSheet = false;
    AtlasText sheet;
};

// The packed page: its picture, the atlas of the plain pictures and one
// moved atlas per sheet, in the order of the pieces.
struct PackedPage
{
    RgbaImage image;
    AtlasText pictures;
    std::vector<AtlasText> sheets;
};

// Places the pieces on the smallest power-of-two page (square or twice as
// wide as high) up to maxSide, `padding` clear texels around each. False
// with the reason when they do not fit, or a sheet's sprite lies outside
// its sheet.
bool PackPage(const std::string& pageName, const std::vector<PagePiece>& pieces, int padding,
              int maxSide, PackedPage& page, std::string& error);
