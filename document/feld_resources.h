#pragma once

// The shared drawing resources of layout objects, made by InitFelderBasis
// at start-up and freed by DoneFelderBasis: the sketch view's box, font and
// text, the frame pens, the handle images and the anchoring texts of the
// position choosers.

#include "document/feld_types.h"

#include <QImage>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class TGPFont;
class TGPPen;
class TGPSolidBrush;
class TGPStringFormat;

// True while the layers paint in the sketch view and nothing is printed or
// exported; the layer list sets it before each paint.
extern bool FelderEntwurf;

extern std::unique_ptr<TGPSolidBrush> EntwurfBrush;
extern std::unique_ptr<TGPFont> EntwurfFont;
extern std::unique_ptr<TGPSolidBrush> EntwurfTextBrush;
extern std::unique_ptr<TGPStringFormat> EntwurfFormat;
// The frame of a turned object's move bitmap.
extern std::unique_ptr<TGPPen> MoveFramePen;
// The frame of the text rectangle while text paths and frames are edited.
extern std::unique_ptr<TGPPen> TextRectPen;

// The handle images: "NORM_MARK", "GROUP_MARK" (15 × 15), and the resize
// arrows "ANCOR_SIZE_N", "ANCOR_SIZE_O" (30 × 30).
const QImage& MarkImage(const QString& Name);

// The anchoring texts in chooser order, each with its value.
const std::vector<std::pair<QString, TRelXPos>>& RelXPosTexte();
const std::vector<std::pair<QString, TRelYpos>>& RelYPosTexte();

void InitFelderBasis();
void DoneFelderBasis();
