/*
 * Copies a selection into a binary fragment and pastes such a fragment, or plain text, at the
 * caret. WriteRange writes a flag for several runs and the loose runs of the first paragraph. It
 * then writes whether whole paragraphs follow, those paragraphs, and the end paragraph.
 * ReadFragment reads the same order into a TFragment and checks every run before InsertFragment
 * changes the document. PasteFromClipboard deletes the selection, splits the run at the caret and
 * inserts the fragment or text, leaving the caret behind it.
 */
#include "text/form_text_range.h"

#include "text/form_text_undo.h"

#include "base/filer.h"
#include "pictures/ext_clipboard.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <algorithm>

namespace {

constexpr int kBufSize = 1024;

// A fragment read whole before anything is inserted: the loose runs (held
// by a paragraph of their own), whether paragraphs follow, the paragraphs
// between and the last one.
struct TFragment {
    // Only when this is set is the flag for following paragraphs read.
    bool Several = false;
    bool ParasFollow = false;
    // Gives each loose run a parent while it is read; InsertFragment moves the runs out.
    std::unique_ptr<TMyFormTextParagraph> Head;
    std::vector<std::unique_ptr<TMyFormTextParagraph>> Paras;
    std::unique_ptr<TMyFormTextParagraph> Last;
};

// A placeholder stands for one unit whatever another program wrote; a run
// never claims to be one.
bool CheckPart(TMyFormTextPart& Part)
{
    // Kind 0 is a plain run; a plain run ending as a placeholder makes the read fail.
    if (Part.Kind() == 0) {
        if (Part.Terminator() == mfttVarBreak)
            RaiseReadError();
        return true;
    }
    // A variable or function without text is dropped. One with text keeps its kind, but its text
    // becomes the placeholder character with the placeholder end.
    if (Part.Text().isEmpty())
        return false;
    Part.SetText(QString(FormTextPlaceholder), mfttVarBreak);
    return true;
}

std::unique_ptr<TMyFormTextPart> ReadPart(TReader& Reader, TMyFormTextParagraph* Parent)
{
    std::unique_ptr<TMyFormTextPart> part;
    // The leading integer picks the kind: 0 is a run, 1 a variable, 2 a function; anything else
    // raises a read error.
    switch (Reader.ReadInteger()) {
    case 0:
        part = std::make_unique<TMyFormTextPart>(Parent, Reader);
        break;
    case 1:
        part = std::make_unique<TMyFormTextVariable>(Parent, Reader);
        break;
    case 2:
        part = std::make_unique<TMyFormTextFunction>(Parent, Reader);
        break;
    default:
        RaiseReadError();
    }
    // A run that fails the check comes back null, and callers skip it.
    if (!CheckPart(*part))
        part.reset();
    return part;
}

// Every run checked; the paragraph ends in a run with the paragraph end.
void CheckParagraph(TMyFormTextParagraph& Para)
{
    // Walks backwards so that removing a run does not shift the runs still to be checked.
    for (int i = Para.PartsCount() - 1; i >= 0; --i)
        if (!CheckPart(*Para.GetPart(i)))
            Para.RemovePart(i);
    // A placeholder cannot carry the paragraph end. The end then goes on an added plain run copied
    // from the first run, or on a fresh one in an empty paragraph.
    if (Para.PartsCount() > 0 && !Para.GetPart(Para.PartsCount() - 1)->IsPlaceholder()) {
        Para.GetPart(Para.PartsCount() - 1)->SetTerminator(mfttParaEnd);
    } else {
        auto end = Para.PartsCount() > 0 ? std::make_unique<TMyFormTextPart>(&Para, *Para.GetPart(0))
                                         : std::make_unique<TMyFormTextPart>(&Para, mfttParaEnd);
        end->SetTerminator(mfttParaEnd);
        Para.AddPart(std::move(end));
    }
}

bool ReadFragment(TStream& Stream, TMyFormText* Doc, TFragment& Fragment)
{
    // Fragments carry the records of the current version.
    const int32_t version = FormTextReadVersion;
    // The global version is restored on both the normal and the error path.
    FormTextReadVersion = 2;
    bool ok = true;
    try {
        TReader reader(Stream, kBufSize);
        Fragment.Head = std::make_unique<TMyFormTextParagraph>(Doc, false);
        Fragment.Several = reader.ReadBoolean();
        // Each loose run is announced by a true flag, and a false flag ends the list.
        while (reader.ReadBoolean())
            if (auto part = ReadPart(reader, Fragment.Head.get()))
                Fragment.Head->AddPart(std::move(part));
        if (Fragment.Several && reader.ReadBoolean()) {
            Fragment.ParasFollow = true;
            while (reader.ReadBoolean())
                Fragment.Paras.push_back(std::make_unique<TMyFormTextParagraph>(Doc, reader));
            if (reader.ReadBoolean())
                Fragment.Last = std::make_unique<TMyFormTextParagraph>(Doc, reader);
            for (auto& para : Fragment.Paras)
                CheckParagraph(*para);
            if (Fragment.Last)
                CheckParagraph(*Fragment.Last);
        }
    } catch (const Exception&) {
        // Any read error turns into false, before anything has been inserted.
        ok = false;
    }
    FormTextReadVersion = version;
    return ok;
}

// Paragraph offset of the start of run PartIdx; for example, run 2 after runs of length 3 and 4
// starts at 7.
int PartStart(const TMyFormTextParagraph& Para, int PartIdx)
{
    int offset = 0;
    for (int i = 0; i < PartIdx && i < Para.PartsCount(); ++i)
        offset += Para.GetPart(i)->GetTextLength();
    return offset;
}

// Splits the run at the one-based text index; the index of the run that
// starts at the insertion point. A placeholder gets an empty run beside it.
int SplitForInsert(TMyFormTextParagraph& Para, int PartIdx, int Index)
{
    TMyFormTextPart& part = *Para.GetPart(PartIdx);
    // A placeholder is one unit and is never split. A copy turned into a plain run goes before it
    // when Index is 1 or less, otherwise after it. For a placeholder at 2 and Index 1, the new run
    // is 2 and the placeholder moves to 3.
    if (part.IsPlaceholder()) {
        auto run = std::make_unique<TMyFormTextPart>(&Para, part);
        run->SetTerminator(mfttNone);
        const int at = Index <= 1 ? PartIdx : PartIdx + 1;
        Para.InsertPart(at, std::move(run));
        return at;
    }
    int sub = 0;
    // InsertAfterPart takes the zero-based character, one less than the text index.
    int chr = Index - 1;
    Para.InsertAfterPart(PartIdx, sub, chr);
    return PartIdx;
}

void InsertFragment(TMyFormText& Doc, TMyFormCaretPos& Caret, TFragment& Fragment, int PartIdx)
{
    Caret.UpdateCurrentPos();
    TMyFormTextParagraph* para = Caret.Paragraph();
    const int paraIdx = Caret.ParaIdx();
    // Runs go in at PartIdx one after another, so at ends behind the last inserted run.
    int at = PartIdx;
    const bool hadHead = Fragment.Head->PartsCount() > 0;
    // Resolved fonts let pasted runs merge with equal neighbours.
    while (Fragment.Head->PartsCount() > 0)
        para->InsertPart(at++, Fragment.Head->RemovePart(0))->ResolveFont();
    // The end of the copied first paragraph becomes the split below, not
    // a paragraph end inside the line.
    if (Fragment.Several && hadHead && para->GetPart(at - 1)->Terminator() == mfttParaEnd)
        para->GetPart(at - 1)->SetTerminator(mfttNone);
    // Without paragraphs, the caret goes to the start of the run after the pasted runs, and equal
    // neighbours are merged.
    if (!Fragment.ParasFollow) {
        Caret.SetPosition(paraIdx, PartStart(*para, at));
        para->ReduceTextParts();
        Caret.SetNextPart(false);
        return;
    }
    // The rest of the caret's paragraph from run at becomes a new paragraph right after it, and
    // each insert at ++cur lands before that rest. With paraIdx 4, the rest starts at 5 and two
    // middle paragraphs push it to 7. The last paragraph then pushes it to 8, and the caret ends
    // at the end of paragraph 7.
    Doc.InsertPara(paraIdx + 1, std::make_unique<TMyFormTextParagraph>(*para, at, 0, 0));
    int cur = paraIdx;
    for (auto& p : Fragment.Paras)
        Doc.InsertPara(++cur, std::move(p));
    if (Fragment.Last)
        Doc.InsertPara(++cur, std::move(Fragment.Last));
    para->ReduceTextParts();
    Doc.FormatText();
    Caret.SetPosition(cur, Doc.GetPara(cur)->CharCount());
    Caret.SetNextPart(false);
}

}  // namespace

void TMyFormEditRange::SetSelText(const QString& Value)
{
    // Hands the text to the caret's InsertText; without a caret it does nothing.
    if (FCaretPos)
        FCaretPos->InsertText(Value);
}

void TMyFormEditRange::WriteRange(TStream& Stream)
{
    TWriter writer(Stream, kBufSize);
    TMyFormTextPos& from = FromPos();
    TMyFormTextPos& to = ToPos();
    from.UpdateCurrentPos();
    to.UpdateCurrentPos();
    TMyFormTextParagraph* fPara = from.Paragraph();
    TMyFormTextParagraph* tPara = to.Paragraph();
    // With an end missing or empty, the fragment is just two false flags, which read back as a
    // fragment without runs.
    if (!fPara || !tPara || fPara->PartsCount() == 0 || tPara->PartsCount() == 0) {
        writer.WriteBoolean(false);
        writer.WriteBoolean(false);
        return;
    }
    int fPart = 0, fSub = 0, fChr = 0, tPart = 0, tSub = 0, tChr = 0;
    from.GetPosIndexes(fPart, fSub, fChr, false);
    to.GetPosIndexes(tPart, tSub, tChr, false);
    fPart = std::clamp(fPart, 0, fPara->PartsCount() - 1);
    tPart = std::clamp(tPart, 0, tPara->PartsCount() - 1);
    const TMyFormTextPart* fp = fPara->GetPart(fPart);
    const TMyFormTextPart* tp = tPara->GetPart(tPart);
    // Text indexes are one-based and at least 1.
    const int idxS = std::max(1, fp->CurrentIndex(fSub, fChr));
    const int idxE = std::max(1, tp->CurrentIndex(tSub, tChr));
    const int fParaIdx = from.ParaIdx();
    const int tParaIdx = to.ParaIdx();

    // Both ends in one run: a single run with the text from idxS up to before idxE and no
    // terminator. For example, 3 and 7 give characters 3 to 6.
    if (fParaIdx == tParaIdx && fPart == tPart) {
        writer.WriteBoolean(false);
        fp->Write(writer, fp->Text().mid(idxS - 1, std::max(0, idxE - idxS)), mfttNone);
        writer.WriteBoolean(false);
        return;
    }
    writer.WriteBoolean(true);
    // The first run from IdxS on, also when IdxS points at its closing
    // space.
    if (idxS <= fp->GetTextLength())
        fp->Write(writer, fp->Text().mid(idxS - 1), fp->Terminator());
    // The end run contributes only its text before idxE and gets no terminator.
    const auto endRecord = [&] { tp->Write(writer, tp->Text().left(idxE - 1), mfttNone); };
    // Within one paragraph, the runs between the ends are written whole, and the two false flags
    // say no more runs and no paragraphs.
    if (fParaIdx == tParaIdx) {
        for (int k = fPart + 1; k < tPart; ++k)
            fPara->GetPart(k)->Write(writer);
        endRecord();
        writer.WriteBoolean(false);
        writer.WriteBoolean(false);
        return;
    }
    // Across paragraphs, the rest of the first paragraph is followed by the flag ending the loose
    // runs and the flag for following paragraphs. Next come every paragraph between, the flag
    // ending them, the end paragraph's attributes, its runs before the end run, and the end run.
    for (int k = fPart + 1; k < fPara->PartsCount(); ++k)
        fPara->GetPart(k)->Write(writer);
    writer.WriteBoolean(false);
    writer.WriteBoolean(true);
    for (int pi = fParaIdx + 1; pi < tParaIdx; ++pi)
        FFormText->GetPara(pi)->Write(writer);
    writer.WriteBoolean(false);
    tPara->WriteAttributes(writer);
    for (int k = 0; k < tPart; ++k)
        tPara->GetPart(k)->Write(writer);
    endRecord();
    writer.WriteBoolean(false);
}

bool TMyFormEditRange::ReadRange(TStream& Stream, int PartIdx, int, int)
{
    if (!FCaretPos)
        return false;
    TFragment fragment;
    // A fragment that does not read leaves the document untouched and gives false.
    if (!ReadFragment(Stream, FFormText, fragment))
        return false;
    InsertFragment(*FFormText, *FCaretPos, fragment, PartIdx);
    return true;
}

void TMyFormEditRange::InsertPlainText(const QString& Text, int PartIdx, int SubPartIdx, int CharIdx)
{
    if (!FCaretPos)
        return;
    FCaretPos->UpdateCurrentPos();
    TMyFormTextParagraph* para = FCaretPos->Paragraph();
    if (!para || para->PartsCount() == 0)
        return;
    int paraIdx = FCaretPos->ParaIdx();
    int part = std::clamp(PartIdx, 0, para->PartsCount() - 1);
    int index = std::max(1, para->GetPart(part)->CurrentIndex(SubPartIdx, CharIdx));
    // offset follows the caret's paragraph offset as characters go in, so the caret must already
    // sit at the insertion point.
    int offset = FCaretPos->ParaOffset();
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        // Other programs on this system end lines with 10 alone.
        if (c == QChar(13) || (c == QChar(10) && (i == 0 || Text[i - 1] != QChar(13)))) {
            // A return, or a line feed not after a return, splits the paragraph at the insertion
            // point, so a return followed by a line feed makes one break. Pasting a, b, return,
            // line feed, c, d leaves a and b here and c and d at the start of the next paragraph,
            // with the caret at offset 2 there.
            FFormText->InsertPara(paraIdx + 1, std::make_unique<TMyFormTextParagraph>(*para, part, 0, index - 1));
            ++paraIdx;
            para = FFormText->GetPara(paraIdx);
            part = 0;
            index = 1;
            offset = 0;
        } else if (c != QChar(10)) {
            para->GetPart(part)->InsertChar(index, c);
            ++index;
            ++offset;
        }
    }
    FCaretPos->SetPosition(paraIdx, offset);
    FCaretPos->SetNextPart(false);
}

void TMyFormEditRange::CopyToClipboard()
{
    // Both the fragment, under the program's own clipboard format, and the plain text are put on
    // the clipboard.
    const QString text = GetRangeText();
    TMemoryStream stream;
    WriteRange(stream);
    ExtClipboard().SetMemoryStream(uint16_t(FormTextClipboardFormat), stream);
    ExtClipboard().AddText(text);
}

void TMyFormEditRange::CutToClipboard()
{
    // The copy happens even for an empty selection. Only a non-empty selection is deleted, after
    // which the caret is recalculated, the view redrawn and the change announced at once.
    CopyToClipboard();
    if (IsEmpty() || !FCaretPos)
        return;
    DeleteRange();
    FCaretPos->SetUpdateMode();
    FCaretPos->UpdateCurrentPos();
    FCaretPos->DoRedraw();
    FCaretPos->Change(false);
}

void TMyFormEditRange::PasteFromClipboard()
{
    if (!FCaretPos)
        return;
    const auto format = uint16_t(FormTextClipboardFormat);
    const bool hasFragment = ExtClipboard().HasFormat(format);
    if (!hasFragment && !ExtClipboard().HasText())
        return;
    // Any program may put a fragment there: it is read whole first, and one
    // that does not read gives way to the plain text.
    TFragment fragment;
    bool fragmentOk = false;
    if (hasFragment) {
        TMemoryStream stream;
        fragmentOk = ExtClipboard().GetMemoryStream(format, stream) && ReadFragment(stream, FFormText, fragment);
    }
    // Plain text is read only when there is no usable fragment.
    const QString text = fragmentOk ? QString() : ExtClipboard().AsText();
    if (!fragmentOk && text.isEmpty())
        return;
    // Called before the selection is deleted or anything is inserted.
    FCaretPos->UndoStack()->UndoComplete();
    if (!IsEmpty())
        DeleteRange();
    FCaretPos->UpdateCurrentPos();
    TMyFormTextParagraph* para = FCaretPos->Paragraph();
    if (!para || para->PartsCount() == 0)
        return;
    int part = 0;
    int index = 1;
    // The run and text index at the caret. The run is split there so the insertion starts on a run
    // boundary, and the caret moves to that boundary.
    FCaretPos->TextIndexes(part, index, false);
    const int at = SplitForInsert(*para, part, index);
    FCaretPos->SetPosition(FCaretPos->ParaIdx(), PartStart(*para, at));
    FCaretPos->SetNextPart(false);
    FCaretPos->InvalidateWidth();
    if (fragmentOk)
        InsertFragment(*FFormText, *FCaretPos, fragment, at);
    else
        InsertPlainText(text, at, 0, 0);
    // After inserting, the runs of the caret's paragraph are merged, the text is laid out again,
    // the selection collapses at the caret, and the change is announced without delay.
    FCaretPos->UpdateCurrentPos();
    FCaretPos->Paragraph()->ReduceTextParts();
    FFormText->FormatText();
    FCaretPos->SetUpdateMode();
    SetStartPos(*FCaretPos);
    FCaretPos->DoRedraw();
    FCaretPos->Change(false);
}
