#pragma once

// A grid of all shape forms in the pickers' order, 40-pixel cells, each
// drawn as the form's thumbnail; the cell's value is the form.

class TBitmapGrid;

// Sets the cells, fills the grid and draws its cells.
void SetUpShapeGrid(TBitmapGrid* Grid);
