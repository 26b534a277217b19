#pragma once

// The program's clipboard object over the system clipboard: the file names
// of files copied in a file manager, filtered to pictures or metafiles,
// registered formats copied to and from memory streams, a format added
// without emptying the clipboard, and the registered text format
// "QMR: HTML-Text". A bitmap is the clipboard's image, the file names its
// local file URLs, a metafile picture the MIME type "image/x-emf" or
// "image/x-wmf", a registered format the MIME type of its name. UI thread
// only.

#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>

class QMimeData;
class TMemoryStream;
class TStringList;

class TExtClipboard : public TObject {
public:
    TExtClipboard();
    ~TExtClipboard() override;
    TExtClipboard(const TExtClipboard&) = delete;
    TExtClipboard& operator=(const TExtClipboard&) = delete;

    // Whether the clipboard holds data of the format.
    bool HasFormat(uint16_t Format) const;
    // Empties the clipboard.
    void Clear();

    // The file names in the order they were copied, except that with two
    // or more names the first one goes to the end.
    void ReadDroppedFiles(TStringList& List) const;
    // The names of picture files (metafiles); true when there is one.
    bool GetGraphicFiles(TStringList& Files) const;
    bool GetMetaFiles(TStringList& Files) const;
    // A bitmap, else a picture file name (FileCount 0 with a bitmap, else
    // the number of picture file names).
    bool HasGraphic() const;
    bool HasGraphic(int32_t& FileCount) const;
    bool HasMetafile() const;
    bool HasMetafile(int32_t& FileCount) const;

    // Empties the stream; when the clipboard holds the format, its bytes,
    // read from position 0, and true.
    bool GetMemoryStream(uint16_t Format, TMemoryStream& MemStream) const;
    // The stream's bytes as the clipboard's only content.
    void SetMemoryStream(uint16_t Format, const TMemoryStream& MemStream);
    // The bytes under the format, beside what the clipboard holds already.
    void AddBuffer(uint16_t Format, const void* Buffer, int32_t Size);

    // The text as UTF-16 with its closing zero under "QMR: HTML-Text",
    // beside what the clipboard holds.
    void AddHtmlText(const QString& Value);
    // The text up to its closing zero; empty when there is none.
    QString AsHtmlText() const;
    // Replaces the clipboard's content with the text.
    void SetAsHtmlText(const QString& Value);

    // Unicode text: whether the clipboard holds some, the text (empty
    // without), and the text added beside what the clipboard holds.
    bool HasText() const;
    QString AsText() const;
    void AddText(const QString& Value);

    // Whether a file name's extension (from its last dot) is one of the
    // picture (metafile) extensions.
    static bool IsGraphicFile(const QString& FileName);
    static bool IsMetaFile(const QString& FileName);

private:
    bool GetFiles(TStringList& Files, bool Meta) const;
    int32_t CountFiles(bool Meta) const;
    // The MIME type of a format that travels as bytes; empty for none.
    QString MimeType(uint16_t Format) const;
    const QMimeData* Data() const;
};

// The single clipboard object, made on first use.
TExtClipboard& ExtClipboard();
// The format number of "QMR: HTML-Text", registered by InitExtClipboard.
extern uint16_t CF_HTMLTEXT;
void InitExtClipboard();
// Frees the clipboard object.
void DoneExtClipboard();
