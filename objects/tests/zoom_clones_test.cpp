/*
 * Checks that cloned shape and line fields give bitmaps identical to their originals when the
 * clones are painted on a worker thread while the originals are painted at the same time on the
 * calling thread. Objects builds 100 shapes and 100 lines with varied sizes, forms, borders and
 * patterns. RenderAll paints each into a bitmap, and Same compares two bitmaps pixel by pixel.
 * Reference bitmaps come from a painting done alone, before the two threads start.
 */
#include "objects/feld_form.h"
#include "objects/feld_linie.h"

#include "decoration/fill_info.h"
#include "decoration/line_info.h"
#include "decoration/tests/render_probe.h"
#include "document/tests/test_document.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Shapes of every offered kind and lines of every mark, each with a border or
// blend that takes real drawing.
std::vector<std::unique_ptr<TFeldBasis>> Objects(TLayoutBereich* Bereich)
{
    TFormTypList kinds;
    TFeldForm::FillFormTypList(kinds);
    std::vector<std::unique_ptr<TFeldBasis>> felder;
    // Each pair sits on a 10 x 10 grid with a 100 step, e.g. i 23 at (300, 200), and the modulo
    // terms spread widths, heights and styles across the loop.
    for (int i = 0; i < 100; ++i) {
        auto form = std::make_unique<TFeldForm>(Bereich, nullptr, float(i % 10 * 100), float(i / 10 * 100));
        // The offered kinds are taken in turn, wrapping round by the list size.
        form->RahmenForm().SetForm(kinds[size_t(i) % kinds.size()].second);
        form->SetWidth(float(90 + i % 7 * 10));
        form->SetHeight(float(70 + i % 5 * 10));
        form->OuterFill().SetLineWidth(float(2 + i % 4));
        form->SetTafelLinien(i % 3 == 0);
        // Three blend types in a row, starting at bfHorz, are used in turn.
        form->InnerFill().Reset(TBlendFillType(bfHorz + i % 3), 0xFF20A040, 0xFFE0C020, true);
        felder.push_back(std::move(form));

        auto linie = std::make_unique<TFeldLinie>(Bereich, nullptr, float(i % 10 * 100), float(i / 10 * 100));
        linie->SetLinienType(TLinienType(i % LinienTypeCount));
        linie->SetWidth(float(120 + i % 4 * 10));
        linie->SetHeight(float(80 + i % 3 * 10));
        linie->SetDicke(float(12 + i % 5));
        linie->SetMuster(i % 2 == 0);
        linie->SetMusterType(TMusterType(i % MusterTypeCount));
        felder.push_back(std::move(linie));
    }
    return felder;
}

std::vector<std::unique_ptr<TGPBitmap>> RenderAll(const std::vector<std::unique_ptr<TFeldBasis>>& Felder)
{
    std::vector<std::unique_ptr<TGPBitmap>> bitmaps;
    TGPRectF rect;
    // RenderBitmap writes its rect into rect on every call, and no check reads it.
    for (const auto& feld : Felder)
        bitmaps.push_back(feld->RenderBitmap(1, 1, rect));
    return bitmaps;
}

bool Same(const TGPBitmap& A, const TGPBitmap& B)
{
    // Sizes are compared first, so the pixel loop never reads outside the smaller bitmap.
    if (A.GetWidth() != B.GetWidth() || A.GetHeight() != B.GetHeight())
        return false;
    for (uint32_t y = 0; y < A.GetHeight(); ++y)
        for (uint32_t x = 0; x < A.GetWidth(); ++x)
            if (PixelAt(A, int(x), int(y)) != PixelAt(B, int(x), int(y)))
                return false;
    return true;
}

TEST(ZoomClonesTest, ClonesPaintedOnAWorkerMatchThePaintsOneAfterAnother)
{
    TTestArea area;
    const auto originals = Objects(area.Bereich);
    // The reference is painted alone, before any thread exists, so both concurrent results are
    // compared with a painting free of interference.
    const auto expected = RenderAll(originals);
    std::vector<std::unique_ptr<TFeldBasis>> clones;
    for (const auto& feld : originals)
        clones.push_back(feld->FeldType() == ftForm ? TFeldForm::CreateClone(*feld) : TFeldLinie::CreateClone(*feld));

    std::vector<std::unique_ptr<TGPBitmap>> fromWorker;
    // The worker paints only the clones while this thread paints the originals, so the two sets
    // are painted at the same time.
    std::thread worker([&] { fromWorker = RenderAll(clones); });
    const auto fromUi = RenderAll(originals);
    worker.join();

    ASSERT_EQ(fromWorker.size(), expected.size());
    int differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        // An all-transparent reference would make the comparison prove nothing, so each one must
        // hold some painting.
        EXPECT_FALSE(AllTransparent(*expected[i])) << i;
        differing += Same(*fromWorker[i], *expected[i]) && Same(*fromUi[i], *expected[i]) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
