#pragma once

class TForm1;

// Lets the page of the engine illustration see a mouse move only over its bare background:
// moves over the photograph, a cover, a balloon, the banner or a control stay with that widget.
// Called once, before the window first receives mouse input.
void keepPictureMovesOffPageBackground(TForm1& form);
