/*
 * Lists the program's start-up units for TStartupSequence, which runs each Init in this order
 * before the main window is made and each Done in reverse once the program ends. Most units pair a
 * subsystem's Init and Done functions. A few are lambdas that also set or clear a callback through
 * which a lower layer reaches something above it. A null Init gives a unit that only shuts down,
 * and a null Done gives one with nothing to shut down; both still take their place in the order.
 */
#include "app/startup.h"

#include "app/daten_dialog_hooks.h"
#include "dialogs/common/dlg_daten_verzeichnis.h"
#include "dialogs/common/main_dialogs.h"
#include "app/dm_zentral.h"
#include "app/editor_forms.h"
#include "app/eigenschaften_hooks.h"
#include "app/export_hooks.h"
#include "app/graphic_font_hooks.h"
#include "app/texture_hooks.h"
#include "app/update_hooks.h"
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/layout_dialog_hooks.h"
#include "app/layout_kalender_hooks.h"
#include "dialogs/open_file/dlg_open_file.h"
#include "app/picture_dialog_hooks.h"
#include "app/progress_reports.h"
#include "app/tag_notiz_hooks.h"
#include "app/text_editor_forms.h"
#include "dialogs/calendar/kalender_objekt_dialoge.h"
#include "dialogs/objects/objekt_dialoge.h"

#include "base/basics_folders.h"
#include "base/color_names.h"
#include "base/environment.h"
#include "base/layout_fonts.h"
#include "base/options.h"
#include "base/program_environment.h"
#include "base/program_identity.h"
#include "base/status.h"
#include "base/zkw_options.h"
#include "controls/date_edit.h"
#include "controls/dlg_colors.h"
#include "controls/help_link.h"
#include "controls/image_buttons.h"
#include "controls/my_hint_window.h"
#include "controls/std_images.h"
#include "controls/texte.h"
#include "calendar/feier_bilder.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder_kinds.h"
#include "calendar_data/datum.h"
#include "calendar_data/etermine.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/festtage.h"
#include "calendar_data/namenstage.h"
#include "calendar_data/ortslage.h"
#include "calendar_data/pers_zeitplan.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "calendar_data/sternzeichen.h"
#include "calendar_data/tages_termine.h"
#include "calendar_data/termin_arten.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/urlaub.h"
#include "calendar_data/wtermine.h"
#include "calendar_data/ztermine.h"
#include "decoration/fill_kinds.h"
#include "decoration/path_effects.h"
#include "decoration/pattern_basic.h"
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_konfetti.h"
#include "decoration/region.h"
#include "document/bilder_pool.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_resources.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/layout_seiten.h"
#include "document/undo_redo.h"
#include "document/zkw_edit_helper.h"
#include "drawing/gp_shared.h"
#include "objects/barcode_stuff.h"
#include "objects/feld_grafik_text.h"
#include "objects/feld_kinds.h"
#include "objects/passepartout_formen.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"
#include "output/online/client_stuff.h"
#include "output/online/http_client_stuff.h"
#include "output/online/zkw_kalender_druck.h"
#include "output/printer/lum_printers.h"
#include "pictures/bild_effekte.h"
#include "pictures/ext_clipboard.h"
#include "pictures/image_cache.h"
#include "pictures/image_infos.h"
#include "pictures/picture_formats.h"
#include "shapes/catalogue/catalogue_registry.h"
#include "shapes/outline_editor.h"
#include "text/dlg_graphic_font.h"
#include "text/graphic_font.h"
#include "text/my_rich_edit.h"
#include "text/text_info.h"

// Each subsystem adds its unit here, at the place the start-up order gives it.
std::vector<TStartupUnit> ProgramStartupUnits()
{
    // The list's order is the start-up order and, reversed, the shutdown order, so moving an entry
    // moves both. Progress is started first and shut down last, so its callbacks stay set while
    // every later unit stops. Units without an Init, such as HiddenRichEdit or the two object
    // dialog units at the end, still count as started, so their Done runs at shutdown.
    return {
        {"Progress", InitProgressReports, DoneProgressReports},
        {"Basics", InitBasics, DoneBasics},
        {"DlgColors", InitDlgColors, DoneDlgColors},
        {"StdImages", InitStdImages, DoneStdImages},
        {"ImageButtons", InitImageButtons, DoneImageButtons},
        {"GPShared", InitGPShared, DoneGPShared},
        {"PictureFormats", InitPictureFormats, DonePictureFormats},
        {"ImageCache", InitImageCache, DoneImageCache},
        {"BilderPool", InitBilderPool, DoneBilderPool},
        {"BildFilter", InitBildFilter, DoneBildFilter},
        {"BildEffekte", InitBildEffekte, DoneBildEffekte},
        {"BildQuelleDlg", InitPictureDialogHooks, DonePictureDialogHooks},
        {"ExtClipbrd", InitExtClipboard, DoneExtClipboard},
        {"ProgramFilesPath", InitProgramFilesPath, nullptr},
        {"GPTexture", InitGPTextures, DoneGPTextures},
        {"GPStruktur", InitStrukturen, DoneStrukturen},
        {"DateTimeEdits", InitDateTimeEditFormats, nullptr},
        {"Texte", InitTexte, DoneTexte},
        {"MyHintWindow", InitMyHintWindow, DoneMyHintWindow},
        {"HelpLink", InitHelpLink, DoneHelpLink},
        {"Zentral",
         [] {
             // The status-text callback is set only after InitProgramEnvironment has returned.
             // From the units after this one on, status texts reach SetStatusText.
             InitProgramEnvironment();
             OnStatusText = SetStatusText;
         },
         [] {
             // Cleared before DoneProgramEnvironment, the reverse of the Init steps, so no status
             // text is routed while the environment shuts down.
             OnStatusText = nullptr;
             DoneProgramEnvironment();
         }},
        {"LayoutFonts", InitLayoutFonts, DoneLayoutFonts},
        {"ZKW_Zentral", [] { InitProgramIdentity(); }, DoneProgramIdentity},
        {"Optionen", InitOptionPictures, DoneOptionPictures},
        {"ZKW_Optionen", InitZKWOptionen, DoneZKWOptionen},
        {"ShapeCatalogue", RegisterCatalogueForms, nullptr},
        {"GPExtPolygons", InitOutlineEditor, DoneOutlineEditor},
        {"GdiPEffects", InitPathEffects, nullptr},
        {"EmptyFill", InitFillTypes, DoneFillTypes},
        {"Regions", InitRegions, DoneRegions},
        {"TextInfo", InitTextInfo, DoneTextInfo},
        {"GraphicFonts", InitGraphicFonts, DoneGraphicFonts},
        {"HiddenRichEdit", nullptr, DoneHiddenRichEdit},
        {"EmptyPattern", InitEmptyPattern, DoneEmptyPattern},
        {"PatternKinds",
         [] {
             InitPatternKinds();
             // The lambda reads DruckAktiv each time it is called, so pattern code sees whether
             // printing is active at that moment, not at start-up.
             OnDruckModus = [] { return DruckAktiv; };
         },
         [] {
             // Cleared first, before the pattern kinds shut down, mirroring the Init order.
             OnDruckModus = nullptr;
             DonePatternKinds();
         }},
        {"LumPrinters", InitLumPrinters, DoneLumPrinters},
        {"LayoutBasis", InitLayoutBasis, DoneLayoutBasis},
        {"FelderBasis", InitFelderBasis, DoneFelderBasis},
        {"LayoutSeiten", InitLayoutSeiten, DoneLayoutSeiten},
        {"EditHelper",
         [] {
             // Each status-window callback tests FrmStatus when it is called. RunProgram sets
             // FrmStatus only while the event loop runs, so status calls made by the edit helpers
             // during start-up or after the loop ends do nothing instead of reaching a window that
             // does not exist.
             OnShowStatusWindow = [](const QString& Msg, int32_t MaxValue) {
                 if (FrmStatus)
                     FrmStatus->ShowStatus(Msg, MaxValue);
             };
             OnStepStatusWindow = [] {
                 if (FrmStatus)
                     FrmStatus->OneStep();
             };
             OnHideStatusWindow = [] {
                 if (FrmStatus)
                     FrmStatus->Hide();
             };
         },
         [] {
             // Cleared in the reverse of the order they were set.
             OnHideStatusWindow = nullptr;
             OnStepStatusWindow = nullptr;
             OnShowStatusWindow = nullptr;
         }},
        {"UndoRedoStuff", InitUndoRedo, DoneUndoRedo},
        {"ZKW_EditStuff", InitZKWEditHelper, DoneZKWEditHelper},
        {"BarcodeStuff", InitBarcodeStuff, DoneBarcodeStuff},
        {"ObjectKinds",
         [] {
             // The missing-font callback is set after InitObjectKinds returns and cleared before
             // DoneObjectKinds runs. It is therefore empty while the object kinds start and stop,
             // and points to the graphic-font dialog in between.
             InitObjectKinds();
             OnGraphicFontMissing = TDlgGraphicFont::Execute;
         },
         [] {
             OnGraphicFontMissing = nullptr;
             DoneObjectKinds();
         }},
        {"KalenderFeldKinds", InitKalenderFeldKinds, DoneKalenderFeldKinds},
        {"PassepartoutFormen", InitPassepartoutFormen, DonePassepartoutFormen},
        {"KalenderStuff", LeseErstenWochentag, nullptr},
        {"TerminGruppen", InitTerminGruppen, DoneTerminGruppen},
        {"TerminArten", InitTerminArten, DoneTerminArten},
        {"ZKW_Feiertage", InitFeiertage, DoneFeiertage},
        {"ZKW_Festtage", InitFesttage, DoneFesttage},
        {"ZKW_FeiertageHelper", InitFeiertageHelper, DoneFeiertageHelper},
        {"ZKW_Ferien", InitSchulferien, DoneSchulferien},
        {"ZKW_Urlaub", InitUrlaube, DoneUrlaube},
        {"ZKW_WTermine", InitWTermine, DoneWTermine},
        {"ZKW_ZTermine", InitZTermine, DoneZTermine},
        {"ZKW_ETermine", InitETermine, DoneETermine},
        {"ZKW_TagesTermine", InitTagesTermine, DoneTagesTermine},
        {"ZKW_Moonstuff", InitMondstuff, DoneMondstuff},
        {"ZKW_Sternzeichen", InitSternzeichen, DoneSternzeichen},
        {"ZKW_Namenstage", InitNamenstage, DoneNamenstage},
        {"ZKW_Personen", InitPersonen, DonePersonen},
        {"ZKW_PersZeitplan", InitPersZeitplaene, DonePersZeitplaene},
        {"ZKW_Ressourcen", InitRessourcen, DoneRessourcen},
        {"ZKW_ResBelegungen", InitResBelegungen, DoneResBelegungen},
        {"LayoutKalender", InitLayoutKalender, DoneLayoutKalender},
        {"FeierBilder", InitFeierBilder, DoneFeierBilder},
        {"LayoutDatei", InitLayoutDatei, DoneLayoutDatei},
        {"DlgOpenFile", InitOpenFiles, DoneOpenFiles},
        {"ZentralDM", InitZentralDM, nullptr},
        {"ZKW_Main",
         [] {
             // Fills the general colour-name table and then the German one; the unit's Done is
             // FreeColorNames alone.
             CreateColorNames();
             CreateGermanColorNames();
         },
         FreeColorNames},
        {"HTTPClientStuff", InitHTTPClientStuff, DoneHTTPClientStuff},
        {"ClientStuff", InitClientStuff, DoneClientStuff},
        {"ZKW_KalenderDruck", InitKalenderDruck, DoneKalenderDruck},
        {"ZKW_DruckExport", InitExportHooks, DoneExportHooks},
        {"ProgUpdate", InitUpdateHooks, DoneUpdateHooks},
        {"TextureDownloadDlg", InitTextureHooks, DoneTextureHooks},
        {"DatenDialoge", InitDatenDialogHooks, DoneDatenDialogHooks},
        {"DlgLayoutKalender", InitLayoutKalenderHooks, DoneLayoutKalenderHooks},
        {"LayoutDialoge", InitLayoutDialogHooks, DoneLayoutDialogHooks},
        {"TagNotizen", InitTagNotizHooks, DoneTagNotizHooks},
        {"MainDialogs",
         [] { MainHooks().DatenVerzeichnisWaehlen = [](QString& Root) { TDlgDatenVerzeichnis::Execute(Root); }; },
         [] {
             // Init sets only the data-folder entry, through a lambda that discards Execute's
             // result. Done clears that entry first, then calls DoneMainDialogs, which has no Init
             // counterpart in this unit.
             MainHooks().DatenVerzeichnisWaehlen = nullptr;
             DoneMainDialogs();
         }},
        {"PatternFillFrm", InitEditorForms, DoneEditorForms},
        {"EditTextForms", InitTextEditorForms, DoneTextEditorForms},
        {"FieldProps", InitEigenschaftenHooks, DoneEigenschaftenHooks},
        {"GraphicFontDialogs", InitGraphicFontHooks, DoneGraphicFontHooks},
        {"ObjektDialoge", nullptr, DoneObjektDialoge},
        {"KalenderObjektDialoge", nullptr, DoneKalenderObjektDialoge},
    };
}
