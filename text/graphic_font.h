#pragma once

// Graphic fonts: alphabets of pictures. A font holds up to 90 characters in
// fixed slots, each a picture file kept byte for byte with its base line and
// its left and right cut. Fonts are ".ubf" files; all of them are listed at
// start-up in the program-wide font pool. Pictures are decoded only when a
// character is measured or drawn, and a program-wide cache keeps the last
// 100 decoded pictures.
//
// Threads: graphic texts are painted on the UI thread and on the zoom
// thread. The cache takes its own lock and hands out shared pictures, so a
// picture stays alive while it is drawn even when it drops out of the cache.
// The layout values live on the font and its characters; layout and drawing
// hold the font's lock (Lock).

#include "base/basics_forms.h"
#include "base/obj_pool.h"
#include "drawing/gp_text_measure.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class QPainter;
class TGPGraphics;
class TGPGraphicsPath;
class TGPImage;
class TGraphicTextChar;
class TMyGraphics;
class TReader;
class TStringList;
class TWriter;

inline constexpr int GraphicFontCharCount = 90;
// The characters of the slots, in slot order: "A".."Z", "ÄÖÜ", "@", the
// digits, "()", "a".."z", "äöüß" and the signs "!" to "?". A small
// letter's slot is its capital's plus 42.
extern const std::array<QChar, GraphicFontCharCount> GraphicFontChars;
// The slot drawn for characters a font lacks.
inline constexpr int GraphicFontNoCharSlot = 89;
// The largest number of decoded pictures the cache keeps.
inline constexpr int GFCharPoolMaxCount = 100;

// The installed fonts (read-only) and the user's own fonts, each ending in
// PathDelim; the user's folder is made on demand and is where fonts are
// saved.
QString InstalledGraphicFontsPath();
QString GraphicFontsPath();

// One character: its picture file and where it is cut.
class TGFCharInfo : public TObject {
public:
    TGFCharInfo();
    explicit TGFCharInfo(const TGFCharInfo& Source);
    // The picture bytes from the stream's position to its end.
    explicit TGFCharInfo(TStream& ImageStream);
    explicit TGFCharInfo(TReader& Reader);
    ~TGFCharInfo() override;
    TGFCharInfo& operator=(const TGFCharInfo&) = delete;

    // The character record: file name, base line, left and right cut, the
    // byte count and the picture bytes. A count outside what the file holds
    // or a value that is not finite is "Stream-Lesefehler".
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    TMemoryStream& Stream() { return *FStream; }
    const QString& Filename() const { return FFilename; }
    // Loads the file's bytes when there are none yet and the file exists.
    void SetFilename(const QString& Value);
    float BaseLine() const { return FBaseLine; }
    void SetBaseLine(float Value) { FBaseLine = Value; }
    float LOffset() const { return FLOffset; }
    void SetLOffset(float Value) { FLOffset = Value; }
    float ROffset() const { return FROffset; }
    void SetROffset(float Value) { FROffset = Value; }
    bool Changed() const { return FChanged; }
    void SetChanged(bool Value) { FChanged = Value; }

    // The decoded picture, through the program-wide cache; it stays valid as
    // long as the caller holds it. A picture that cannot be decoded is an
    // image of size 0.
    std::shared_ptr<TGPImage> CharImage();
    float GetImgWidth();
    float GetImgHeight();
    // The picture's height above the base line.
    float GetCharHeight();
    // The picture can be measured and drawn: it decodes to a size above 0
    // and its base line leaves something above it. Others count as gaps.
    bool Usable();

    // Layout values at the last laid-out text size (under the font's lock).
    float OutHeight() const { return FOutHeight; }
    float OutWidth() const { return FOutWidth; }
    float CharHeight() const { return FCharHeight; }
    float CharWidth() const { return FCharWidth; }
    float CharLeft() const { return FCharLeft; }
    float CharRight() const { return FCharRight; }

private:
    friend class TGFCharPool;
    friend class TGFCharPoolInfo;
    friend class TGraphicFont;

    void RememberSize(const TGPImage& Image);

    std::unique_ptr<TMemoryStream> FStream;
    QString FFilename;
    float FBaseLine = 0;
    float FLOffset = 0;
    float FROffset = 0;
    // Set and read by the cache under its lock only.
    std::shared_ptr<TGPImage> FImage;
    std::atomic<float> FImgHeight{0};
    std::atomic<float> FImgWidth{0};
    float FOutHeight = 0;
    float FOutWidth = 0;
    float FCharHeight = 0;
    float FCharWidth = 0;
    float FCharLeft = 0;
    float FCharRight = 0;
    bool FChanged = false;
};

class TGraphicFont : public TObject {
public:
    // An empty font: space 100 %, spacing 10 %.
    TGraphicFont();
    // The font of that name, loaded from its file.
    explicit TGraphicFont(const QString& Fontname);
    ~TGraphicFont() override;
    TGraphicFont(const TGraphicFont&) = delete;
    TGraphicFont& operator=(const TGraphicFont&) = delete;

    // Reads the font's file (the user's, else the installed one); false for
    // a file of another kind or a newer version, which leaves the font empty
    // or partial. A damaged file raises the filer's error; the font keeps
    // what was read. Either way the font is then not loaded.
    bool LoadFromFile(const QString& Filename);
    // Writes the font into the user's folder, all or nothing; false without
    // writing for a font whose file could not be read (its file stays).
    bool SaveToFile();
    bool ReadFromFiler(TReader& Reader);
    void WriteToFiler(TWriter& Writer) const;
    // Average width and largest height above the base line, in pixels, over
    // the present characters; 0 for a font without characters.
    void CalcMetrics();
    // The slot that shows Ch: its own, a letter's other case, the slot for
    // missing characters, or -1 (a gap).
    int GetIdxOfChar(QChar Ch) const;
    TGFCharInfo* GetFirstChar() const;

    const QString& Filename() const { return FFilename; }
    void SetFilename(const QString& Value) { FFilename = Value; }
    float AvgWidth() const { return FAvgWidth; }
    float MaxHeight() const { return FMaxHeight; }
    float SpaceSize() const { return FSpaceSize; }
    void SetSpaceSize(float Value) { FSpaceSize = Value; }
    float CharSpace() const { return FCharSpace; }
    void SetCharSpace(float Value) { FCharSpace = Value; }
    bool Loaded() const { return FLoaded; }
    TGFCharInfo* CharInfos(int Slot) const { return FCharInfos.at(size_t(Slot)).get(); }
    // Puts Char into the slot (nullptr empties it); the font owns it. The
    // character it replaces is freed, so texts laid out with it must be laid
    // out again: the change count goes up.
    void SetCharInfo(int Slot, std::unique_ptr<TGFCharInfo> Char);
    // Raised by every change of the characters; laid-out text made at
    // another count may point at freed characters.
    uint32_t ChangeCount() const { return FChangeCount; }

    // Held by layout and drawing: the layout values live on the font.
    std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(FLock); }

    // --- layout (graphic_font_layout.cpp)

    // The text in lines: each picture's place relative to TextRect's
    // top-left corner; LineSpace is the gap between lines in percent of Size.
    std::unique_ptr<TObjPool<TGraphicTextChar>> CreateTextChars(const TGPRectF& TextRect, const QString& Text,
                                                                 float Size, StringAlignment HAlignment,
                                                                 StringAlignment VAlignment, float LineSpace);
    // The text as one line along Path, from its start, centred or from its
    // end; characters that find no room are left out.
    std::unique_ptr<TObjPool<TGraphicTextChar>> CreateTextChars(TMyGraphics* Graphics, const TGPGraphicsPath& Path,
                                                                 const TGPRectF& TextRect, const QString& Text,
                                                                 float Size, bool RotateChars,
                                                                 StringAlignment AlignmentH);
    // The text in lines drawn at once, clipped to TextRect.
    void DrawText(TGPGraphics& Graphics, const TGPRectF& TextRect, const QString& Text, float Size,
                  StringAlignment HAlignment, StringAlignment VAlignment, float LineSpace);
    // Every present character in 40 x 40 cells from (4, 4), row by row.
    void DrawChars(TMyGraphics& Graphics, const TRect& OutRect);
    // An entry of a list of fonts: the first character and the name.
    void DrawListItem(QPainter& Canvas, const TRect& OutRect, TOwnerDrawState State);

    void CalcCharSize(TGFCharInfo& CharInfo, float Size);
    void LayoutLine(TObjPool<TGraphicTextChar>& Chars, const TGPRectF& TextRect, float Y, const QString& Text,
                    float Size, StringAlignment HAlignment);
    float AddTextChar(TObjPool<TGraphicTextChar>& Chars, float X, float Y, TGFCharInfo& CharInfo);
    void DrawCharLine(TGPGraphics& Graphics, const TGPRectF& TextRect, float Y, const QString& Text, float Size,
                      StringAlignment HAlignment);
    float DrawCharAt(TGPGraphics& Graphics, float X, float Y, TGFCharInfo& CharInfo);

private:
    friend class TGraphicsFontsPool;

    // A line's slots (-1 for gaps), with the characters sized for Size.
    std::vector<TGFCharInfo*> PrepareLine(const QString& Text, float Size);
    // The x of the line's first picture (alignment and left cut included).
    float LineStart(const std::vector<TGFCharInfo*>& Line, float Width, StringAlignment HAlignment) const;
    bool LoadFromPath(const QString& Path);
    void SetNoCharIdx();

    QString FFilename;
    float FAvgWidth = 0;
    float FMaxHeight = 0;
    float FSpaceSize = 100;
    float FCharSpace = 10;
    float FSpaceWidth = 0;
    float FSpacing = 0;
    int32_t FNoCharIdx = -1;
    std::atomic<uint32_t> FChangeCount{0};
    bool FLoaded = true;
    std::array<std::unique_ptr<TGFCharInfo>, GraphicFontCharCount> FCharInfos;
    mutable std::recursive_mutex FLock;
};

// The fonts by name, sorted without regard to case; the pool owns them.
class TGraphicsFontsPool : public TObject {
public:
    // Lists every font of the installed and the user's folder.
    TGraphicsFontsPool();
    ~TGraphicsFontsPool() override;
    TGraphicsFontsPool(const TGraphicsFontsPool&) = delete;
    TGraphicsFontsPool& operator=(const TGraphicsFontsPool&) = delete;

    void ClearFonts();
    // The installed fonts, then the user's, a user's font replacing an
    // installed one of the same name. A file that cannot be read is logged
    // and its font listed with what was read. The first time, before the
    // user's folder exists, the installed fonts are copied into it.
    void ScanFolder();
    // Lists the font under its name. A font listed under that name before
    // stays alive (texts may still show it) but is no longer listed.
    void AddNewFont(std::unique_ptr<TGraphicFont> GraphicFont);
    int Count() const { return int(FFonts.size()); }
    // Names with the fonts as objects (still the pool's).
    void FillStrings(TStringList& Strings) const;
    TGraphicFont* FindFont(const QString& Fontname) const;
    TGraphicFont* First() const;
    // The listed font, loaded from its file when it was not yet; nullptr
    // for a name not listed.
    TGraphicFont* LoadFont(const QString& Fontname);

private:
    struct TEntry {
        QString Name;
        std::unique_ptr<TGraphicFont> Font;
    };
    // The entry of the name or the place where it belongs.
    bool Find(const QString& Name, size_t& Index) const;
    void Put(const QString& Name, std::unique_ptr<TGraphicFont> Font);

    std::vector<TEntry> FFonts;
    std::vector<std::unique_ptr<TGraphicFont>> FRetired;
};

// A cache entry: owns the decoded picture of one character.
class TGFCharPoolInfo : public TObject {
public:
    explicit TGFCharPoolInfo(TGFCharInfo* CharInfo);
    ~TGFCharPoolInfo() override;
    TGFCharPoolInfo(const TGFCharPoolInfo&) = delete;
    TGFCharPoolInfo& operator=(const TGFCharPoolInfo&) = delete;

    TGFCharInfo* CharInfo() const { return FCharInfo; }

private:
    TGFCharInfo* FCharInfo;
};

// The decoded pictures, most recently used first, at most 100.
class TGFCharPool : public TObject {
public:
    TGFCharPool();
    ~TGFCharPool() override;
    TGFCharPool(const TGFCharPool&) = delete;
    TGFCharPool& operator=(const TGFCharPool&) = delete;

    std::shared_ptr<TGPImage> GetImage(TGFCharInfo* CharInfo);
    void Remove(TGFCharInfo* CharInfo);
    int IndexOfChar(const TGFCharInfo* CharInfo) const;
    int Count() const;

private:
    mutable std::recursive_mutex FMutex;
    TObjPool<TGFCharPoolInfo> FImagePool;
};

extern std::unique_ptr<TGraphicsFontsPool> GraphicsFontsPool;
extern std::unique_ptr<TGFCharPool> GFCharPool;

// After the folders: lists the fonts, then makes the picture cache. The
// shut-down frees the cache first, then the fonts.
void InitGraphicFonts();
void DoneGraphicFonts();
