/*
 * Reads and writes an area's stored record. _Read chooses one of three formats by LayoutVersion:
 * up to 2, 3 to 12, and 13 onward. _Write always writes the newest format, so an old record is
 * saved in the new layout. The old formats store the fill kind, colours and picture separately,
 * and the fill object is rebuilt from them. The new format lets the fill and font read and write
 * themselves.
 */
#include "document/layout_basis.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/fill_picture.h"
#include "document/layout_lengths.h"
#include "drawing/band_fills.h"
#include "drawing/gp_hatch_info.h"
#include "text/font_info.h"

std::unique_ptr<TFillPicture> TLayoutBereich::CreateImageInfos() const { return NewFillPicture(); }

void TLayoutBereich::ReadBasics(TReader& Reader)
{
    FBreite = ReadLayoutLength(Reader);
    FHoehe = ReadLayoutLength(Reader);
    // These two floats are read and thrown away; WriteBasics writes zeros there so both sides keep
    // the same field order.
    Reader.ReadFloat();
    Reader.ReadFloat();
    FGedreht = Reader.ReadBoolean();
    FRueckseite = Reader.ReadBoolean();
}

void TLayoutBereich::WriteBasics(TWriter& Writer) const
{
    Writer.WriteFloat(FBreite);
    Writer.WriteFloat(FHoehe);
    Writer.WriteFloat(0.0);
    Writer.WriteFloat(0.0);
    Writer.WriteBoolean(FGedreht);
    Writer.WriteBoolean(FRueckseite);
}

// Versions 3 to 12. The colour layout changes at version 10, where hatch data also begins; before
// that, a hatched fill gets a default hatch.
void TLayoutBereich::_ReadV12(TReader& Reader)
{
    ReadBasics(Reader);
    FRndLinks = ReadOldLayoutMargin(Reader);
    FRndRechts = ReadOldLayoutMargin(Reader);
    FRndOben = ReadOldLayoutMargin(Reader);
    FRndUnten = ReadOldLayoutMargin(Reader);
    const TFillType kind = ConvertOldFillType(Reader.ReadInteger());
    TColorInfo colours;
    if (LayoutVersion < 10)
        ReadColorInfoV3(Reader, colours);
    else
        ReadColorInfoV10(Reader, colours);
    const QString musterName = Reader.ReadString();
    FUseParentFont = Reader.ReadBoolean();
    THatchInfo hatch;
    const bool hasHatch = LayoutVersion >= 10;
    if (hasHatch)
        ReadHatchInfo(Reader, hatch);
    FFontInfo->ReadAsFont(Reader);
    // The picture record is there whatever the fill kind.
    const std::unique_ptr<TFillPicture> bild = CreateImageInfos();
    bild->ReadBis35(Reader, LayoutVersion, false, false, true);
    switch (kind) {
    case ftImage:
        FFuellung->SetFillBG(MakeFill<TFillImage>(*bild));
        break;
    case ftBlending:
        FFuellung->SetFillBG(MakeFill<TFillBlending>(colours));
        break;
    case ftTexture:
        FFuellung->SetFillBG(MakeFill<TFillTexture>(musterName));
        break;
    case ftHatched:
        FFuellung->SetFillBG(hasHatch ? MakeFill<TFillHatch>(hatch) : MakeFill<TFillHatch>());
        break;
    // Any other kind clears the background fill, but DoFill below is still true unless the kind is
    // ftNone.
    default:
        FFuellung->SetFillBG(nullptr);
        break;
    }
    FFuellung->SetDoFill(kind != ftNone);
}

// Versions up to 2 have no basics record, so size and flags stay as they were. The picture flag
// wins over the fill flag: an image fill is set even when DoFill stays false.
void TLayoutBereich::_ReadV2(TReader& Reader)
{
    FRndLinks = ReadOldLayoutMargin(Reader);
    FRndRechts = ReadOldLayoutMargin(Reader);
    FRndOben = ReadOldLayoutMargin(Reader);
    FRndUnten = ReadOldLayoutMargin(Reader);
    const bool doFill = Reader.ReadBoolean();
    TColorInfo colours;
    ReadColorInfoV2(Reader, colours);
    const bool isBild = Reader.ReadBoolean();
    FUseParentFont = Reader.ReadBoolean();
    FFontInfo->ReadAsFont(Reader);
    const std::unique_ptr<TFillPicture> bild = CreateImageInfos();
    bild->ReadBis35(Reader, LayoutVersion, false, false, true);
    FFuellung->SetDoFill(doFill);
    if (isBild)
        FFuellung->SetFillBG(MakeFill<TFillImage>(*bild));
    else if (doFill)
        FFuellung->SetFillBG(MakeFill<TFillBlending>(colours));
    else
        FFuellung->SetFillBG(nullptr);
}

void TLayoutBereich::_Read(TReader& Reader)
{
    if (LayoutVersion <= 2) {
        _ReadV2(Reader);
        return;
    }
    if (LayoutVersion <= 12) {
        _ReadV12(Reader);
        return;
    }
    ReadBasics(Reader);
    FRndLinks = ReadLayoutMargin(Reader);
    FRndRechts = ReadLayoutMargin(Reader);
    FRndOben = ReadLayoutMargin(Reader);
    FRndUnten = ReadLayoutMargin(Reader);
    FUseParentFont = Reader.ReadBoolean();
    FFuellung->Read(Reader);
    FFontInfo->Read(Reader);
}

void TLayoutBereich::_Write(TWriter& Writer) const
{
    // The field order must match the version 13 and later branch of _Read.
    WriteBasics(Writer);
    Writer.WriteFloat(FRndLinks);
    Writer.WriteFloat(FRndRechts);
    Writer.WriteFloat(FRndOben);
    Writer.WriteFloat(FRndUnten);
    Writer.WriteBoolean(FUseParentFont);
    FFuellung->Write(Writer);
    FFontInfo->Write(Writer);
}
