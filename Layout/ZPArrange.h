// Arranging frames against each other: aligning edges and centres to a reference
// frame, spreading frames with equal gaps, giving them the reference's size, and
// centring them in the dialog. Plain functions on frames, so every arrangement is a
// table of frames in and frames out.
#pragma once

#include "ZPGeometry.h"

#include <vector>

enum class ZPArrangement {
    AlignLeftEdges,
    AlignRightEdges,
    AlignTopEdges,
    AlignBottomEdges,
    AlignHorizontalCentres, // the same centre x
    AlignVerticalCentres,   // the same centre y
    DistributeHorizontally,
    DistributeVertically,
    MakeSameWidth,
    MakeSameHeight,
    MakeSameSize,
    CentreHorizontallyInDialog,
    CentreVerticallyInDialog,
};

// How many frames an arrangement needs before it can act: 2 to align or match sizes
// (one to follow the reference), 3 to distribute, 1 to centre.
int ZPArrangementMinimumCount(ZPArrangement arrangement);

// The frames after `arrangement`, in the order given. `frames[0]` is the reference that
// aligning and matching sizes follow (the control selected first); it never moves, except
// when centring, which moves all frames as one block so that their bounding box is
// centred in a dialog of `dialogSize`. Distributing keeps the frames with the lowest and
// the highest left (top) edge in place and spaces the others between them with equal
// gaps, in the order of their left (top) edges. Results are whole units where the frames
// are: a half unit left over by a centre goes left (up), and uneven gaps differ by one
// unit at most. Fewer frames than the minimum come back unchanged.
std::vector<ZPRect> ZPArrangeFrames(ZPArrangement arrangement, const std::vector<ZPRect>& frames,
                                    ZPSize dialogSize);
