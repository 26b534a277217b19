/*
 * Tests TMyRichEdit and the DrawRichText function: the RTF round trip through FormatedText and
 * SetFormatedText, the soft hyphen typed with Ctrl+Minus, the default popup menu with its enabled
 * states, resizing to a client width given in millimetres or twips, and where DrawRichText places
 * its text and how tall it reports it.
 */
#include "text/my_rich_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

TEST(MyRichEdit, FormatedTextIsStableAndClearsUndo)
{
    TMyRichEdit Edit;
    Edit.setPlainText(QStringLiteral("Text"));
    QTextCursor Cursor = Edit.textCursor();
    // The new cursor sits at position 0, so the insertion comes before "Text".
    Cursor.insertText(QStringLiteral("mehr "));
    ASSERT_TRUE(Edit.document()->isUndoAvailable());
    const QByteArray First = Edit.FormatedText();
    EXPECT_EQ(Edit.FormatedText(), First);
    Edit.SetPlainText(true);
    // FormatedText gives the same bytes even after SetPlainText(true).
    EXPECT_EQ(Edit.FormatedText(), First) << "RTF even with PlainText set";
    Edit.SetFormatedText(First);
    // Loading RTF clears the undo history.
    EXPECT_FALSE(Edit.document()->isUndoAvailable());
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("mehr Text"));
}

TEST(MyRichEdit, CtrlMinusInsertsASoftHyphen)
{
    TMyRichEdit Edit;
    Edit.setPlainText(QStringLiteral("Trennung"));
    QTextCursor Cursor = Edit.textCursor();
    Cursor.setPosition(5);
    Edit.setTextCursor(Cursor);
    QKeyEvent Event(QEvent::KeyPress, Qt::Key_Minus, Qt::ControlModifier, QStringLiteral("-"));
    QApplication::sendEvent(&Edit, &Event);
    // The soft hyphen U+00AD goes in at position 5; a plain minus then types an ordinary '-' after
    // it.
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("Trenn\u00ADung"));
    QKeyEvent Plain(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    QApplication::sendEvent(&Edit, &Plain);
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("Trenn\u00AD-ung"));
}

TEST(MyRichEdit, DefaultMenuItemsAndTheirEnabledStates)
{
    TMyRichEdit Edit;
    QMenu* Menu = Edit.DefaultPopup();
    EXPECT_EQ(Menu->objectName(), QStringLiteral("RichEditDefaultPopup"));
    QStringList Captions;
    for (const QAction* A : Menu->actions())
        Captions << (A->isSeparator() ? QStringLiteral("-") : A->text());
    EXPECT_EQ(Captions, QStringList({QStringLiteral("&Rückgängig"), QStringLiteral("-"), QStringLiteral("&Ausschneiden"),
                                     QStringLiteral("&Kopieren"), QStringLiteral("&Einfügen"), QStringLiteral("&Löschen"),
                                     QStringLiteral("-"), QStringLiteral("Alles &markieren")}));
    // Emits aboutToShow because enabled states are read only after it; yields one '1' or '0' per
    // non-separator item: undo, cut, copy, paste, delete, select all.
    const auto States = [&] {
        emit Menu->aboutToShow();
        QString S;
        for (const QAction* A : Menu->actions())
            if (!A->isSeparator())
                S += A->isEnabled() ? u'1' : u'0';
        return S;
    };
    QApplication::clipboard()->clear();
    EXPECT_EQ(States(), QStringLiteral("000000"));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    Edit.textCursor().insertText(QStringLiteral("abc"));
    EXPECT_EQ(States(), QStringLiteral("100101")) << "undo, paste, select all";
    Edit.selectAll();
    EXPECT_EQ(States(), QStringLiteral("111111"));
    // The items do what they say.
    Menu->actions()[5]->trigger();
    EXPECT_EQ(Edit.toPlainText(), QString());
    Menu->actions()[0]->trigger();
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("abc"));
}

TEST(MyRichEdit, ChangeClientWidthInMillimetres)
{
    TMyRichEdit Edit;
    Edit.resize(300, 100);
    // The frame is the part of the widget width outside the client width.
    const int Frame = Edit.width() - Edit.ClientWidth();
    ASSERT_EQ(Edit.Units(), reuMM);
    Edit.ChangeClientWidth(50);
    EXPECT_EQ(Edit.width(), 189 + Frame + 2);
    Edit.SetUnits(reuTwips);
    Edit.ChangeClientWidth(2000);
    EXPECT_EQ(Edit.width(), 100 + Frame + 2);
}

// The first and last rows with ink.
std::pair<int, int> InkRows(const QImage& Image)
{
    int First = -1, Last = -1;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (qGray(Image.pixel(X, Y)) < 128) {
                if (First < 0)
                    First = Y;
                Last = Y;
                break;
            }
    return {First, Last};
}

TEST(MyRichEdit, DrawRichTextPlacesTheTextAndReturnsItsHeight)
{
    const QByteArray RTF = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs24 Hallo\\par}";
    struct TCase {
        uint8_t VAlign;
        int Resolution;
    };
    const TCase Cases[] = {{0, 0}, {1, 0}, {2, 0}, {1, 192}};
    int Height96 = 0;
    for (const TCase& C : Cases) {
        QImage Image(400, 300, QImage::Format_RGB32);
        Image.fill(Qt::white);
        QPainter Canvas(&Image);
        const int H = DrawRichText(Canvas, RTF, TRect{0, 0, 400, 300}, C.VAlign, C.Resolution);
        // DrawRichText must leave the painter with no transform or clipping of its own.
        EXPECT_TRUE(Canvas.transform().isIdentity());
        EXPECT_FALSE(Canvas.hasClipping());
        Canvas.end();
        const auto [Top, Bottom] = InkRows(Image);
        ASSERT_GE(Top, 0) << int(C.VAlign);
        EXPECT_GT(H, 10);
        EXPECT_LT(H, 80);
        switch (C.VAlign) {
        // Height96 comes from the top-aligned case at resolution 0, the base for the doubled
        // resolution.
        case 0: EXPECT_LT(Bottom, H); Height96 = H; break;
        case 1:
            EXPECT_NEAR((Top + Bottom) / 2.0, 150, H / 2.0);
            if (C.Resolution == 192) {
                EXPECT_NEAR(H, 2 * Height96, 2);
            }
            break;
        case 2:
            EXPECT_GE(Top, 300 - H);
            EXPECT_GT(Bottom, 290);
            break;
        }
    }
    // The hidden rich edit is the same object on each call, left empty and never shown;
    // DoneHiddenRichEdit is called last.
    EXPECT_TRUE(GetHiddenRichEdit()->toPlainText().isEmpty());
    EXPECT_EQ(GetHiddenRichEdit(), GetHiddenRichEdit());
    EXPECT_FALSE(GetHiddenRichEdit()->isVisible());
    DoneHiddenRichEdit();
}

}  // namespace
