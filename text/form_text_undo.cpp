/*
 * Records undo steps into per-step memory streams and plays the newest one back. Each recorder
 * pushes an item, writes its snapshot with a TWriter and closes with the tail, the edit range and
 * caret state. PullFormStack pops the item first, reads the snapshot in the same order, applies it
 * and finally restores the tail. A step that fails to read is therefore lost rather than kept. The
 * edit range is the document's selection range object, taken once in the constructor.
 */
#include "text/form_text_undo.h"

#include "text/form_text_caret.h"
#include "text/form_text_range.h"

#include "base/filer.h"
#include "platform/vcl/exceptions.h"

namespace {

// Buffer size given to every TWriter and TReader on a step stream.
constexpr int kBufSize = 1024;
// Same bound as the document reader uses for margins, indents, minimum line height and leading.
constexpr float kMaxLength = 100000.0f;

}  // namespace

TMFTUndoStack::TMFTUndoStack(TMyFormText* FormText, TMyFormCaretPos* CaretPos)
    : FFormText(FormText), FCaretPos(CaretPos), FEditRange(FormText->SelRange())
{
}

TMFTUndoStack::~TMFTUndoStack() = default;

TMFTUndoItem& TMFTUndoStack::Push(TMFTUndoAction Action)
{
    // At MaxSteps the oldest step, at the front, is erased first, so the stack never holds more
    // than 50 items.
    if (int(FStack.size()) >= MaxSteps)
        FStack.erase(FStack.begin());
    FStack.push_back(std::make_unique<TMFTUndoItem>(Action));
    return *FStack.back();
}

void TMFTUndoStack::WriteTail(TWriter& Writer) const
{
    // Edit range before caret; ReadTail must keep this order.
    FEditRange->UndoWrite(Writer);
    FCaretPos->UndoWrite(Writer);
}

void TMFTUndoStack::ReadTail(TReader& Reader)
{
    FEditRange->UndoRead(Reader);
    FCaretPos->UndoRead(Reader);
}

void TMFTUndoStack::UndoOnlyText(const TMyFormTextPart& TextPart)
{
    TMFTUndoItem& item = Push(mftaOnlyText);
    TWriter writer(item.Stream(), kBufSize);
    // Record layout: paragraph index, run index, text, terminator, then the tail. The indices are
    // positions at recording time and are checked again on restore.
    writer.WriteInteger(TextPart.Parent()->GetParaIdx());
    writer.WriteInteger(TextPart.GetPartIdx());
    writer.WriteString(TextPart.Text());
    writer.WriteInteger(int32_t(TextPart.Terminator()));
    WriteTail(writer);
}

void TMFTUndoStack::UndoParaAttr(const std::vector<TMyFormTextParagraph*>& Paras)
{
    TMFTUndoItem& item = Push(mftaParaAttr);
    TWriter writer(item.Stream(), kBufSize);
    // Each entry is introduced by true and the list ends with false, the framing PullFormStack
    // reads back; the attribute order matches the paragraph stream.
    for (const TMyFormTextParagraph* p : Paras) {
        writer.WriteBoolean(true);
        writer.WriteInteger(p->GetParaIdx());
        writer.WriteInteger(int32_t(p->Justification()));
        writer.WriteFloat(p->MarginTop());
        writer.WriteFloat(p->MarginBottom());
        writer.WriteFloat(p->IndentFirst());
        writer.WriteFloat(p->IndentLeft());
        writer.WriteFloat(p->IndentRight());
        writer.WriteInteger(int32_t(p->LineDistance()));
        writer.WriteFloat(p->Proportional());
        writer.WriteFloat(p->MinLineHeight());
        writer.WriteFloat(p->Leading());
        writer.WriteInteger(int64_t(p->BackColor()));
    }
    writer.WriteBoolean(false);
    WriteTail(writer);
}

void TMFTUndoStack::UndoComplete()
{
    TMFTUndoItem& item = Push(mftaComplete);
    TWriter writer(item.Stream(), kBufSize);
    // Each paragraph writes its own leading true, attributes, runs and closing false, with integer
    // run kinds. The final false ends the paragraph sequence.
    for (int i = 0; i < FFormText->ParaCount(); ++i)
        FFormText->GetPara(i)->Write(writer);
    writer.WriteBoolean(false);
    WriteTail(writer);
}

bool TMFTUndoStack::PullFormStack()
{
    if (FStack.empty())
        return false;
    // The item is removed before reading, so it is dropped whatever the outcome; the local
    // unique_ptr keeps its stream alive until the function returns.
    const std::unique_ptr<TMFTUndoItem> item = std::move(FStack.back());
    FStack.pop_back();
    TMemoryStream& stream = item->Stream();
    stream.SetPosition(0);
    try {
        TReader reader(stream, kBufSize);
        switch (item->UndoAction()) {
        case mftaOnlyText: {
            const int para = reader.ReadInteger();
            const int part = reader.ReadInteger();
            const QString text = reader.ReadString();
            const auto term = TMFTTerminator(ReadOrdinal(reader, MFTTerminatorCount));
            // Indices beyond the current document answer false before anything changes, and the
            // tail is not restored then.
            if (para < 0 || para >= FFormText->ParaCount() || part < 0 ||
                part >= FFormText->GetPara(para)->PartsCount())
                return false;
            FFormText->GetPara(para)->GetPart(part)->SetText(text, term);
            break;
        }
        case mftaParaAttr: {
            // Checked whole before anything changes.
            struct TEntry {
                int Para;
                TBTJustification Just;
                float Lengths[5];
                TMyFormTextLineDistance Dist;
                float Prop, MinH, Lead;
                uint32_t Back;
            };
            std::vector<TEntry> entries;
            while (reader.ReadBoolean()) {
                TEntry e{};
                e.Para = reader.ReadInteger();
                e.Just = TBTJustification(ReadOrdinal(reader, 5));
                for (float& l : e.Lengths)
                    l = ReadSingleIn(reader, -kMaxLength, kMaxLength);
                e.Dist = TMyFormTextLineDistance(ReadOrdinal(reader, MyFormTextLineDistanceCount));
                e.Prop = ReadSingleIn(reader, 0, 100);
                e.MinH = ReadSingleIn(reader, 0, kMaxLength);
                e.Lead = ReadSingleIn(reader, -kMaxLength, kMaxLength);
                e.Back = uint32_t(reader.ReadInt64());
                // A single index out of range rejects the whole step.
                if (e.Para < 0 || e.Para >= FFormText->ParaCount())
                    return false;
                entries.push_back(e);
            }
            for (const TEntry& e : entries) {
                TMyFormTextParagraph* p = FFormText->GetPara(e.Para);
                p->SetJustification(e.Just);
                p->SetMarginTop(e.Lengths[0]);
                p->SetMarginBottom(e.Lengths[1]);
                p->SetIndentFirst(e.Lengths[2]);
                p->SetIndentLeft(e.Lengths[3]);
                p->SetIndentRight(e.Lengths[4]);
                p->SetLineDistance(e.Dist);
                p->SetProportional(e.Prop);
                p->SetMinLineHeight(e.MinH);
                p->SetLeading(e.Lead);
                p->SetBackColor(e.Back);
            }
            break;
        }
        case mftaComplete: {
            // Steps are written in the current record version.
            const int32_t version = FormTextReadVersion;
            // The record was written by TMyFormTextParagraph::Write with integer run kinds, so the
            // reading constructor must see version 2. The caller's version is put back on both the
            // exception path and the normal path.
            FormTextReadVersion = 2;
            std::vector<std::unique_ptr<TMyFormTextParagraph>> paras;
            try {
                while (reader.ReadBoolean())
                    paras.push_back(std::make_unique<TMyFormTextParagraph>(FFormText, reader));
            } catch (...) {
                FormTextReadVersion = version;
                throw;
            }
            FormTextReadVersion = version;
            // Existing paragraphs are deleted only after every stored paragraph has been read, so
            // a read failure leaves the document as it was; deletion runs down from the last
            // index.
            while (FFormText->ParaCount() > 0)
                FFormText->DeletePara(FFormText->ParaCount() - 1);
            for (auto& p : paras)
                FFormText->AddPara(std::move(p));
            // Layout is recomputed once, after all paragraphs are in place.
            FFormText->FormatText();
            break;
        }
        }
        // Selection and caret are restored after the content, so they refer to the restored text.
        ReadTail(reader);
    } catch (const Exception&) {
        // Read errors answer false; the step is already gone from the stack.
        return false;
    }
    return true;
}
