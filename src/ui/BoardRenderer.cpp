// The board renderer.
#include "ui/BoardRenderer.h"

namespace gridon {

// Placeholders until the renderer lands.
void BoardRenderer::DrawGrid() { surface_.Clear(); }
void BoardRenderer::DrawCell() {}
void BoardRenderer::DrawCursor() {}
void BoardRenderer::DrawCellMarked() {}
void BoardRenderer::ShowSuccess() {}

}  // namespace gridon
