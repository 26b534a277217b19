#pragma once

// Printing a calendar by its kind, with the choices of the print dialog:
// month- or week-based pages one a sheet, spread over two or four sheets
// or several on a sheet; book sheets with their pages back to back;
// booklet sheets of page halves. The routines print the program's
// calendar document on the program's printer (or on the printer given),
// set the program's current week, month and year for every page and
// show their progress in the status window. The caller sets the printing
// flag and restores the current week, month and year and the page
// rectangles afterwards; an error inside a page aborts the job.

#include "output/print/druck_plan.h"

#include <functional>
#include <vector>

class TPrinter;

// An entry of the print list: the page with the week, month and year it
// is drawn with.
using TDruckEintrag = TPlanSeite;

// The print list of the grid and the book; empty between runs.
extern std::vector<TDruckEintrag> Druckliste;
// Appends the page with the current week, month and year.
void DrucklisteAdd(const QString& Titel, TKalenderSeite* Seite);

// Asks the user to put the printed stack back in for the backs, turned
// by 180 degrees when Drehen; true when the backs are not to be printed.
// Set by the main window; while unset the backs follow at once.
extern std::function<bool(bool Drehen)> OnDruckeRueckseiten;

// Renders the page onto the current sheet at (OX, OY): R is the page's
// place; Drehen turns the sheet by 180 degrees; Zentrieren centres a page
// smaller than the sheet; Loeschen clears the sheet to white first.
void DruckeKalSeite(TPrinter& APrinter, TKalenderSeite& Seite, float OX, float OY, const TGPRectF& R, bool Drehen,
                    bool Schnittmarken, bool Zentrieren, bool Loeschen);

void DruckeMonatsKalender();
void DruckeMonatsKalender(TPrinter& APrinter);
void DruckeWochenKalender();
void DruckeWochenKalender(TPrinter& APrinter);
void DruckeBuchkalender();
void DruckeBuchkalender(TPrinter& APrinter);
void DruckeHeftkalender();
void DruckeHeftkalender(TPrinter& APrinter);
