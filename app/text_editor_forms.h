#pragma once

// The text-path and text-rectangle editors beside the main window: made
// once by the start-up hook FormulareErzeugen (after any entry set there
// before, so after the fill chooser) and freed at shutdown. Once they
// exist the main window's commands "Textpfad bearbeiten" and
// "Text-Rechteck bearbeiten" show them on the current object, its mouse
// handling reads the point modes, and their hiding ends the editing mode.

void InitTextEditorForms();
void DoneTextEditorForms();
