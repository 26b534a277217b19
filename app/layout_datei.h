#pragma once

// The layout file (".zkl"): one calendar layout with its preview picture,
// used colours, the state of the properties panel, the textures,
// structures and pictures it refers to, its holiday selection and holiday
// pictures, the calendar document, the objects and the layers. Reading,
// writing, opening by name and emptying work on the calendar document and
// the calendar object list; what belongs to the main window (its enabled
// state, captions, history, dialogs and messages) is asked of a
// TLayoutDateiForm.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TGPImage;
class TMyGraphics;
class TReader;
class TStream;
class TWriter;

// The magic string at the head of every layout file.
inline constexpr const char* LayoutDateiMagic = "@@ZKW-ZKL@@";

// The file version of the layout last read (24 after a save); before a
// layout of an older version is overwritten the user is asked.
extern int32_t LayoutDateiVersion;

// The open states of the properties panel's groups as a layout file keeps
// them: per object kind a list of (frame-class name, open) pairs; the
// twelve lists of the plain kinds, then the five of the calendar kinds.
// The lists that the panel's model does not take over (all of them before
// its groups exist) are kept here while a layout is open and written back
// unchanged; Ab is the first list kept here.
class TEigenschaftenZustand {
public:
    static constexpr int32_t ListenAnzahl = 17;
    // The passepartout list, stored only from layout version 37 on.
    static constexpr int32_t PassepartoutListe = 11;

    using TGruppe = std::pair<QString, bool>;

    // Seventeen empty lists.
    void Clear();
    void Read(TReader& Reader, int32_t Ab = 0);
    void Write(TWriter& Writer, int32_t Ab = 0) const;
    const std::vector<TGruppe>& Liste(int32_t Index) const { return FListen[size_t(Index)]; }

private:
    std::vector<TGruppe> FListen[ListenAnzahl];
};
extern TEigenschaftenZustand EigenschaftenZustand;

// The whole record of the panel: the model's lists once its groups exist,
// the rest from and to EigenschaftenZustand.
void EigenschaftenLesen(TReader& Reader);
void EigenschaftenSchreiben(TWriter& Writer);

// What the layout file asks of the main window. The defaults show the
// program's own dialogs and messages and leave the window's parts alone.
class TLayoutDateiForm {
public:
    virtual ~TLayoutDateiForm() = default;

    // The main window is disabled while a file is read or written.
    virtual void SetFormEnabled(bool) {}
    // Reads the calendar data again when a print file replaced it.
    virtual void DatenNachladen() {}
    // Empties the object overview's tree.
    virtual void ClearInspektor() {}
    // Collapses the properties panel.
    virtual void EigenschaftenEinklappen() {}
    // After reading: the format-dependent commands, then the page of the
    // selected page tab.
    virtual void NachLesen() {}
    // The after-opening step (template: ask for a printer).
    virtual void InitNachLaden(bool) {}
    virtual void AddToHistory(const QString&) {}
    virtual void UpdateCaptions() {}
    // The open-file dialog: 6 and the chosen file when a file was chosen.
    virtual int32_t DlgOpenFile(bool, QString&) { return 0; }

    // "Falsche Layout-Version" with the reason.
    virtual void MsgLayoutError(const QString& Grund);
    // A stream or filer error while reading, with the file's name.
    virtual void MsgReadError2(const QString& Name, const QString& Grund);
    // Any other error while reading.
    virtual void MsgReadError();
    // The warning before an older layout is overwritten: 1 "Ja, speichern",
    // 2 "Mit anderem Namen ...", anything else "Abbrechen".
    virtual int32_t DlgLayoutDatei(const QString& AlteDatei);
    // The save dialog starting in Ordner with Datei; empty when cancelled.
    virtual QString SDLayout(const QString& Ordner, const QString& Datei);
    // A failed save.
    virtual void MsgSchreibFehler(const QString& Grund);
};

class TLayoutDatei {
public:
    // Form null takes the defaults.
    explicit TLayoutDatei(TLayoutDateiForm* Form = nullptr);
    ~TLayoutDatei();
    TLayoutDatei(const TLayoutDatei&) = delete;
    TLayoutDatei& operator=(const TLayoutDatei&) = delete;

    // Reads a layout file; AlsVorlage keeps it out of the history. A file
    // that cannot be opened leaves the open layout as it is.
    bool LayoutLaden(const QString& FileName, bool AlsVorlage);
    // Writes the current layout; SpeichernUnter forces the save dialog.
    // On any failure the previous file stays untouched and the layout
    // stays modified.
    bool LayoutSpeichern(bool SpeichernUnter);
    // By name in the last layout folder, by path (a name holding "/"), or
    // through the open-file dialog for an empty name.
    bool LayoutOeffnen(const QString& Name);
    // Empties the document before a file is read.
    void LayoutLeeren();

    // True while a file is read.
    bool Loading() const { return FLoading; }

private:
    bool Lesen(const QString& FileName, TStream& Stream);
    // Pfad + ".zkl" replaced by the layout; false after a message when
    // anything failed, the previous file then untouched.
    bool Schreiben(const QString& Pfad);

    TLayoutDateiForm* FForm;
    std::unique_ptr<TLayoutDateiForm> FStandard;
    bool FLoading = false;
};

// The sections of a layout file in their order, as this program writes
// them (file version 24, layout version 37), and the extended data behind
// the filer's part.
void SchreibeLayoutDatei(TWriter& Writer);

// The preview of the first calendar page at the calendar's start, into a
// drawing context in layout units.
void PaintVorschauBild(TMyGraphics& Graphics);

// The preview picture of a layout file; null when the file holds none.
// Exceptions of opening and reading pass to the caller.
std::unique_ptr<TGPImage> LayoutVorschauLesen(const QString& FileName);
// The thumbnail of a layout file (150 × 150 at most), null when the file
// holds no preview or cannot be read. Safe on a worker thread: it touches
// only the file.
std::unique_ptr<TGPImage> LayoutMiniaturLesen(const QString& FileName);

// Connects the thumbnail reader to the options' layout entries.
void InitLayoutDatei();
void DoneLayoutDatei();
