// The properties panel, expanded: 1,000 selection changes between a shape
// and a form object with text (each rebinds the frames of the other kind;
// target at most 16 ms each), and 1,000 shadow changes of an area object
// through the panel's change path against the bare undo step and
// CopyValues of the same object (target at most 1.5 times).

#include "bench/bench_common.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/std_images.h"
#include "decoration/feld_schatten.h"
#include "dialogs/objects/fra_schatten.h"
#include "dialogs/objects/panel/field_props.h"
#include "dialogs/objects/panel/fra_eigenschaften.h"
#include "document/document_services.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/tests/test_document.h"
#include "document/undo_redo.h"
#include "objects/feld_form.h"
#include "objects/feld_kinds.h"
#include "objects/feld_shape.h"
#include "objects/passepartout_formen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

using namespace zk::bench;

namespace {

constexpr int Changes = 1000;

// The model's shadow frame, which a derived model may reach.
class TBenchFieldProps : public TFieldProps {
public:
    TFraSchatten* Schatten() const { return FFraSchatten; }
};

template <class TFeld>
std::unique_ptr<TFeld> Objekt(TLayoutBereich* Bereich)
{
    auto feld = std::make_unique<TFeld>(Bereich, nullptr, 100.0f, 100.0f);
    feld->SetWidth(600);
    feld->SetHeight(400);
    feld->SetIstNeu(false);
    return feld;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    UseHome(home.path());
    QApplication app(argc, argv);
    InitDocumentServices();
    InitObjectKinds();
    InitPassepartoutFormen();
    InitStdImages();
    InitImageButtons();
    InitUndoRedo();
    InitFieldProps(std::make_unique<TBenchFieldProps>());
    {
        TFelder felder(nullptr);
        SetFelder(&felder);
        TTestArea area;
        auto shape = Objekt<TFeldShape>(area.Bereich);
        shape->SetText(QStringLiteral("Sommerfest 2027"));
        auto form = Objekt<TFeldForm>(area.Bereich);
        form->SetText(QStringLiteral("Kalender 2027"));
        auto flaeche = Objekt<TFeldFlaeche>(area.Bereich);

        QWidget fenster;
        auto* dock = new QWidget(&fenster);
        dock->setLayout(new QVBoxLayout);
        auto* layout = new QHBoxLayout(&fenster);
        layout->addStretch(1);
        layout->addWidget(dock);
        fenster.resize(1200, 900);
        TFraEigenschaften::DockTo(dock);
        auto* props = static_cast<TBenchFieldProps*>(FieldProps());
        props->CreateGroups(&fenster);
        fenster.show();
        TFraEigenschaften::Instance()->Expand();

        // Both kinds once, so that their frames exist.
        props->ShowProps(shape.get());
        props->ShowProps(form.get());
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Changes; ++i) {
            props->ShowProps(i % 2 == 0 ? static_cast<TFeldBasis*>(shape.get()) : form.get());
            QCoreApplication::processEvents();
        }
        const double each = double(timer.nsecsElapsed()) / 1e6 / Changes;
        std::printf("%-44s ours %9.2f ms each  target <= 16.0  %s\n", "selection change, shape <-> form with text",
                    each, each <= 16.0 ? "ok" : "MISSED");

        props->ShowProps(flaeche.get());
        TFraSchatten* frame = props->Schatten();
        auto klon = GetFelder()->CloneFeld(flaeche.get());
        int schritt = 0;
        const auto aendern = [&] {
            ++schritt;
            return TSchattenArt(schritt % 2 == 0 ? saSchatten : saKeine);
        };
        // The panel's part of a change: the frame has written the value
        // into the object and fires its event.
        const TSideBySide schatten = SecondsSideBySide(
            [&] {
                for (int i = 0; i < Changes; ++i) {
                    flaeche->Schatten().SetArt(aendern());
                    frame->OnChange(frame);
                }
            },
            [&] {
                for (int i = 0; i < Changes; ++i) {
                    flaeche->Schatten().SetArt(aendern());
                    UndoRedo->AddUndoChanged(QStringLiteral("(Objektschatten geändert)"), *klon, true);
                    klon->CopyValues(*flaeche);
                }
            },
            3);
        Report("1,000 shadow changes, the panel's change path", schatten.Ours, schatten.Bare, 1.5);
        // For information: the same changes chosen in the frame's list,
        // with the frame's own work on its controls.
        const double liste = Seconds([&] {
            for (int i = 0; i < Changes; ++i) {
                frame->CBSchattenArt->SetItemIndex(aendern());
                frame->CBSchattenArt->OnChange(frame->CBSchattenArt);
            }
        });
        Report("1,000 shadow changes chosen in the frame", liste, schatten.Bare, 0);
        props->ShowPropsClear(true, false);
        SetFelder(nullptr);
    }
    DoneFieldProps();
    DoneUndoRedo();
    DoneImageButtons();
    DoneStdImages();
    DonePassepartoutFormen();
    DoneObjectKinds();
    DoneDocumentServices();
    return 0;
}
