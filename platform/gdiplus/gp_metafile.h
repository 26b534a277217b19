#pragma once

#include "platform/gdiplus/gp_image.h"
#include "platform/gdiplus/gp_metafile_header.h"

// A WMF or EMF picture: its bytes and its header. Playing the records onto
// a graphics is the metafile player's job.
class TGPMetafile : public TGPImage {
public:
    explicit TGPMetafile(const QString& fileName);
    explicit TGPMetafile(TStream& stream);
    TGPMetafile(const TGPMetafile& source);
    ~TGPMetafile() override;

    std::unique_ptr<TGPImage> Clone() const override;

    Status GetMetafileHeader(MetafileHeader& header) const;
    // The file's bytes as far as its header counts them.
    const QByteArray& Bytes() const { return FMetafileBytes; }

private:
    void RefuseRaster();
};
