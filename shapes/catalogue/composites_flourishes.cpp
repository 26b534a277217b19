// Flourishes 01 to 08: a calligraphic swash and a knotted flourish, each in
// four orientations. The variants are exact images of the two drawings.

#include "shapes/catalogue/composite_builders.h"

#include "shapes/catalogue/composite_outlines.h"
#include "shapes/catalogue/freeform_outline.h"

namespace {

// Straight part in thousandths, (X1, Y1) to (X2, Y2).
TExactPart L(int X1, int Y1, int X2, int Y2)
{
    return ExactLine(Milli(X1, Y1), Milli(X2, Y2));
}

// Curve in thousandths: start, first and second control points, end.
TExactPart B(int X1, int Y1, int S1x, int S1y, int S2x, int S2y, int X2, int Y2)
{
    return ExactCurve(Milli(X1, Y1), Milli(S1x, S1y), Milli(S2x, S2y), Milli(X2, Y2));
}

// Forty-five parts, each starting where the one before ends: from the top right corner (1000, 0)
// down the right stroke, closing with the line from (922, 0) back to it.
TExactParts SwashA()
{
    return {
        L(1000, 0, 1000, 57),
        B(1000, 57, 973, 57, 947, 111, 924, 220),
        L(924, 220, 914, 265),
        B(914, 265, 901, 325, 888, 368, 875, 392),
        B(875, 392, 862, 416, 841, 438, 811, 459),
        B(811, 459, 861, 469, 899, 497, 927, 543),
        B(927, 543, 954, 589, 967, 648, 967, 721),
        B(967, 721, 967, 800, 949, 866, 914, 919),
        B(914, 919, 878, 973, 834, 1000, 781, 1000),
        B(781, 1000, 704, 1000, 642, 941, 595, 824),
        L(595, 824, 623, 785),
        B(623, 785, 654, 853, 691, 887, 735, 887),
        B(735, 887, 770, 887, 800, 867, 825, 828),
        B(825, 828, 850, 788, 863, 741, 863, 685),
        B(863, 685, 863, 641, 853, 604, 834, 574),
        B(834, 574, 815, 544, 792, 530, 764, 529),
        B(764, 529, 718, 530, 669, 570, 616, 651),
        L(616, 651, 595, 683),
        B(595, 683, 550, 753, 498, 809, 439, 851),
        B(439, 851, 381, 894, 327, 915, 278, 915),
        B(278, 915, 199, 915, 132, 873, 79, 789),
        B(79, 789, 27, 705, 0, 600, 0, 475),
        B(0, 475, 0, 341, 29, 228, 88, 137),
        B(88, 137, 146, 46, 218, 0, 305, 0),
        L(305, 0, 315, 0),
        L(315, 0, 315, 57),
        B(315, 57, 249, 65, 197, 102, 160, 167),
        B(160, 167, 122, 233, 104, 319, 104, 426),
        B(104, 426, 104, 542, 125, 639, 168, 716),
        B(168, 716, 212, 792, 266, 831, 331, 831),
        B(331, 831, 395, 831, 454, 794, 507, 722),
        B(507, 722, 559, 650, 586, 569, 586, 481),
        B(586, 481, 586, 434, 577, 393, 559, 358),
        B(559, 358, 542, 323, 521, 306, 497, 306),
        B(497, 306, 476, 306, 457, 320, 442, 349),
        B(442, 349, 427, 378, 420, 414, 420, 456),
        B(420, 456, 420, 469, 421, 485, 424, 504),
        L(424, 504, 392, 521),
        B(392, 521, 385, 481, 382, 443, 382, 407),
        B(382, 407, 382, 333, 393, 272, 417, 224),
        B(417, 224, 440, 176, 470, 152, 506, 152),
        B(506, 152, 531, 152, 552, 163, 572, 185),
        B(572, 185, 591, 207, 608, 240, 623, 285),
        B(623, 285, 664, 95, 764, 0, 922, 0),
        L(922, 0, 1000, 0),
    };
}

// The counter in the swash's upper right, six parts from (642, 531) back to it.
TExactParts LeafA()
{
    return {
        B(642, 531, 694, 482, 732, 437, 756, 397),
        B(756, 397, 780, 357, 799, 305, 815, 241),
        L(815, 241, 822, 212),
        B(822, 212, 839, 142, 859, 91, 883, 58),
        B(883, 58, 722, 73, 642, 213, 642, 478),
        L(642, 478, 642, 531),
    };
}

// The swash turned by 180 degrees: its 19th and 20th parts drawn as one, and
// the first control point of the part that follows the curl's tip moved.
TExactParts SwashAUpsideDown()
{
    // Indices 18 and 20 refer to the list before the erase, 30 to the list after it, so these
    // steps must keep their order.
    TExactParts turned = MappedParts(SwashA(), TSquareSymmetry::HalfTurn, 0);
    // (405, 317) is 1000 minus each coordinate of (595, 683), where SwashA's 19th part starts; the
    // new curve ends at (722, 86) where the half-turned 20th part would end at (722, 85).
    turned[18] = B(405, 317, 506, 163, 612, 86, 722, 86);
    // The 21st part starts at the merged curve's end, so the outline stays joined.
    turned[20].Ps = Milli(722, 86);
    // Drops the 20th part, now covered by index 18; 44 parts remain.
    turned.erase(turned.begin() + 19);
    // Index 30 now holds SwashA's 32nd part; 1000 minus (559, 650) would put this control point at
    // (441, 350).
    turned[30].S1 = Milli(441, 352);
    return turned;
}

TExactParts LeafAUpsideDown()
{
    // Written out rather than mapped: LeafA with each coordinate taken from 1000, except that the
    // fifth and sixth parts meet at (358, 519) instead of (358, 522) and the fifth part's first
    // control point has y 928 instead of 927.
    return {
        B(358, 469, 306, 518, 268, 563, 244, 604),
        B(244, 604, 220, 644, 201, 696, 185, 759),
        L(185, 759, 178, 788),
        B(178, 788, 161, 858, 141, 910, 117, 942),
        B(117, 942, 278, 928, 358, 787, 358, 519),
        L(358, 519, 358, 469),
    };
}

// The knotted flourish, clockwise from the notch at the lower left of its
// right loop: the spiral, the crescent, the horn and the loop.
TExactParts KnotB()
{
    // Forty points, five to a row, taken by FreeformClosed as one closed outline.
    return FreeformClosed({
        CornerLn(764, 686),  CornerCv(730, 749), Cv(474, 1000, -1, 0), Cv(355, 945),     Cv(297, 800, 0, -1),
        Cv(318, 640),        Cv(390, 546, 1, -0.2), CornerCv(483, 686), Cv(440, 662),    Cv(402, 725),
        Cv(425, 830),        Cv(500, 872, 1, 0),  Cv(572, 800),        CornerLn(592, 621), CornerCv(629, 552),
        Cv(490, 500),        Cv(320, 540),        Cv(250, 680),        CornerCv(193, 930), Cv(60, 860),
        Cv(0, 712, 0, -1),   Cv(40, 450),         Cv(270, 330),        CornerLn(526, 388), CornerCv(499, 343),
        Cv(455, 235),        Cv(370, 180),        Cv(300, 200),        CornerCv(279, 266), Cv(205, 175),
        Cv(210, 50),         Cv(277, 0, 1, 0),    CornerLn(535, 272),  CornerCv(561, 320), CornerCv(668, 491),
        Cv(760, 425),        Cv(900, 410),        Cv(1000, 542, 0, 1), Cv(970, 700),      Cv(860, 740),
    });
}

TExactParts DropB()
{
    // Six curves closed at (804, 614), the counter inside the right loop.
    return {
        B(804, 614, 829, 631, 851, 640, 872, 640),
        B(872, 640, 890, 640, 904, 634, 913, 622),
        B(913, 622, 922, 610, 926, 592, 926, 568),
        B(926, 568, 926, 550, 923, 537, 918, 528),
        B(918, 528, 912, 519, 903, 515, 892, 515),
        B(892, 515, 874, 515, 845, 548, 804, 614),
    };
}

// Two outlines, the flourish and its counter; no text.
void AddFlourish(TGPExtPolygons& Shape, const TExactParts& Flourish, const TExactParts& Counter)
{
    // The flourish goes first, so the empty rectangle lands on it, and with zero width the shape
    // takes no text.
    TCompositeOutlines outlines(Shape);
    outlines.Add(Flourish);
    outlines.GivenInnerRect(0, 0, 0, 0);
    outlines.Add(Counter);
}

// An outline mirrored about x = 0.5 and run backwards from the image of its
// own start.
TExactParts Mirrored(const TExactParts& Parts)
{
    // The start index is that of the last part, Parts.size() - 1: 5 for the six-part DropB.
    return MappedPartsBackwards(Parts, TSquareSymmetry::MirrorX, int(Parts.size()) - 1);
}

}  // namespace

void AddFormSchnoerkel01(TGPExtPolygons& Shape)
{
    // The first design as drawn.
    AddFlourish(Shape, SwashA(), LeafA());
}

// Run backwards from the image of the start of the last part.
void AddFormSchnoerkel02(TGPExtPolygons& Shape)
{
    AddFlourish(Shape, MappedPartsBackwards(SwashA(), TSquareSymmetry::MirrorX, 43),
                MappedPartsBackwards(LeafA(), TSquareSymmetry::MirrorX, 4));
}

void AddFormSchnoerkel03(TGPExtPolygons& Shape)
{
    // Neither outline is mapped directly: the swash is patched after a half turn and the leaf is
    // written out.
    AddFlourish(Shape, SwashAUpsideDown(), LeafAUpsideDown());
}

void AddFormSchnoerkel04(TGPExtPolygons& Shape)
{
    // Index 42 is two below the 44 parts of the upside-down swash, as 43 is for the 45 parts of
    // SwashA in form 02.
    AddFlourish(Shape, MappedPartsBackwards(SwashAUpsideDown(), TSquareSymmetry::MirrorX, 42),
                MappedPartsBackwards(LeafAUpsideDown(), TSquareSymmetry::MirrorX, 4));
}

void AddFormSchnoerkel05(TGPExtPolygons& Shape)
{
    // The knotted design as drawn.
    AddFlourish(Shape, KnotB(), DropB());
}

void AddFormSchnoerkel06(TGPExtPolygons& Shape)
{
    // Mirrored about x = 0.5, each outline run backwards from the image of its own start.
    AddFlourish(Shape, Mirrored(KnotB()), Mirrored(DropB()));
}

void AddFormSchnoerkel07(TGPExtPolygons& Shape)
{
    // Half-turned, with the parts in their own order from index 0.
    AddFlourish(Shape, MappedParts(KnotB(), TSquareSymmetry::HalfTurn, 0),
                MappedParts(DropB(), TSquareSymmetry::HalfTurn, 0));
}

void AddFormSchnoerkel08(TGPExtPolygons& Shape)
{
    // Mirrored runs after the half turn, so its start index counts the half-turned list.
    AddFlourish(Shape, Mirrored(MappedParts(KnotB(), TSquareSymmetry::HalfTurn, 0)),
                Mirrored(MappedParts(DropB(), TSquareSymmetry::HalfTurn, 0)));
}

namespace {

// The broad swash, the second drawing of the first design.
TExactParts SwashC()
{
    // Forty-five parts laid out like SwashA: the right stroke from (1000, 0), closing with the top
    // line from (896, 0).
    return {
        L(1000, 0, 1000, 91),
        B(1000, 91, 981, 91, 967, 100, 957, 118),
        B(957, 118, 947, 136, 937, 170, 928, 220),
        L(928, 220, 920, 266),
        B(920, 266, 902, 368, 873, 435, 832, 467),
        B(832, 467, 870, 480, 900, 509, 923, 553),
        B(923, 553, 945, 597, 956, 649, 956, 709),
        B(956, 709, 956, 793, 939, 863, 905, 918),
        B(905, 918, 871, 973, 827, 1000, 774, 1000),
        B(774, 1000, 694, 1000, 632, 937, 589, 810),
        L(589, 810, 627, 750),
        B(627, 750, 656, 806, 685, 834, 715, 834),
        B(715, 834, 740, 834, 761, 819, 778, 790),
        B(778, 790, 796, 760, 805, 724, 805, 683),
        B(805, 683, 805, 649, 798, 619, 784, 594),
        B(784, 594, 770, 569, 754, 556, 735, 556),
        B(735, 556, 702, 556, 654, 600, 594, 688),
        L(594, 688, 563, 732),
        B(563, 732, 464, 876, 370, 948, 280, 948),
        B(280, 948, 202, 948, 136, 900, 81, 806),
        B(81, 806, 27, 711, 0, 596, 0, 460),
        B(0, 460, 0, 323, 28, 212, 84, 127),
        B(84, 127, 140, 42, 214, 0, 305, 0),
        L(305, 0, 321, 0),
        L(321, 0, 321, 91),
        B(321, 91, 267, 98, 224, 133, 193, 195),
        B(193, 195, 161, 257, 145, 338, 145, 437),
        B(145, 437, 145, 536, 165, 620, 205, 689),
        B(205, 689, 245, 759, 293, 794, 350, 794),
        B(350, 794, 405, 794, 454, 763, 496, 702),
        B(496, 702, 539, 640, 560, 570, 560, 492),
        B(560, 492, 560, 454, 554, 423, 541, 397),
        B(541, 397, 527, 371, 511, 358, 492, 358),
        B(492, 358, 472, 358, 458, 368, 448, 387),
        B(448, 387, 438, 407, 433, 436, 433, 475),
        B(433, 475, 433, 499, 437, 527, 444, 560),
        L(444, 560, 399, 598),
        B(399, 598, 379, 510, 369, 437, 369, 378),
        B(369, 378, 369, 306, 382, 244, 407, 192),
        B(407, 192, 433, 140, 464, 114, 500, 114),
        B(500, 114, 523, 114, 544, 125, 563, 146),
        B(563, 146, 582, 166, 599, 198, 614, 240),
        B(614, 240, 633, 151, 664, 89, 706, 53),
        B(706, 53, 747, 18, 811, 0, 896, 0),
        L(896, 0, 1000, 0),
    };
}

TExactParts LeafC()
{
    // Four parts, closed at (640, 449).
    return {
        B(640, 449, 689, 432, 734, 357, 774, 224),
        L(774, 224, 783, 197),
        B(783, 197, 801, 139, 822, 102, 847, 84),
        B(847, 84, 720, 84, 651, 206, 640, 449),
    };
}

// The slim knotted flourish through its named end points, clockwise from the
// knot; the blunt tip of the bottom hook is drawn as stated.
TExactParts KnotD()
{
    // Forty-two points, five to a row and two more.
    TExactParts knot = FreeformClosed({
        CornerLn(763, 659), Cv(711, 744),        Cv(573, 949),       Cv(480, 1000, -1, 0), Cv(362, 921),
        Cv(310, 741, 0, -1), Cv(335, 617),       Cv(396, 566),       CornerCv(485, 652),   CornerCv(466, 648),
        Cv(390, 695),       Cv(359, 806, 0, 1),  Cv(376, 875),       Cv(415, 904),         CornerLn(622, 642),
        Cv(665, 565),       Cv(528, 462),        Cv(374, 418),       Cv(183, 540),         Cv(106, 843),
        CornerCv(112, 921), Cv(0, 750, 0, -1),   Cv(104, 448),       Cv(348, 320),         CornerLn(565, 414),
        Cv(526, 350),       Cv(405, 185),        Cv(305, 119),       Cv(255, 149),         Cv(234, 222),
        CornerCv(236, 250), Cv(163, 126),        Cv(193, 37),        Cv(267, 0, 1, 0),     CornerLn(565, 333),
        Cv(602, 397),       Cv(691, 526),        Cv(872, 366),       Cv(963, 417),         Cv(1000, 542, 0, 1),
        Cv(965, 665),       Cv(877, 715),
    });
    // The replacement runs between the ninth and tenth points, (485, 652) and (466, 648), with its
    // control points almost on the chord between them, so the blunt tip is drawn nearly straight.
    knot[8] = B(485, 652, 476, 650, 471, 649, 466, 648);
    return knot;
}

TExactParts EyeD()
{
    // Six curves closed at (790, 616), the counter inside the right loop.
    return {
        B(790, 616, 822, 636, 848, 646, 868, 646),
        B(868, 646, 893, 646, 912, 640, 925, 627),
        B(925, 627, 937, 613, 943, 594, 943, 567),
        B(943, 567, 943, 549, 940, 535, 932, 526),
        B(932, 526, 925, 517, 914, 512, 898, 512),
        B(898, 512, 866, 512, 830, 547, 790, 616),
    };
}

}  // namespace

void AddFormSchnoerkel09(TGPExtPolygons& Shape)
{
    // The broad design as drawn.
    AddFlourish(Shape, SwashC(), LeafC());
}

// Run backwards from the image of the start of the last part.
void AddFormSchnoerkel10(TGPExtPolygons& Shape)
{
    AddFlourish(Shape, MappedPartsBackwards(SwashC(), TSquareSymmetry::MirrorX, 43), Mirrored(LeafC()));
}

void AddFormSchnoerkel11(TGPExtPolygons& Shape)
{
    // Half-turned, with the parts in their own order.
    AddFlourish(Shape, MappedParts(SwashC(), TSquareSymmetry::HalfTurn, 0),
                MappedParts(LeafC(), TSquareSymmetry::HalfTurn, 0));
}

void AddFormSchnoerkel12(TGPExtPolygons& Shape)
{
    // Mirrored with MirrorY; LeafC starts from index 3, its last part.
    AddFlourish(Shape, MappedPartsBackwards(SwashC(), TSquareSymmetry::MirrorY, 43),
                MappedPartsBackwards(LeafC(), TSquareSymmetry::MirrorY, 3));
}

void AddFormSchnoerkel13(TGPExtPolygons& Shape)
{
    // The slim knotted design as drawn.
    AddFlourish(Shape, KnotD(), EyeD());
}

void AddFormSchnoerkel14(TGPExtPolygons& Shape)
{
    // Mirrored about x = 0.5, each outline run backwards from the image of its own start.
    AddFlourish(Shape, Mirrored(KnotD()), Mirrored(EyeD()));
}

// The blunt tip's control point stays where the drawing has it.
void AddFormSchnoerkel15(TGPExtPolygons& Shape)
{
    TExactParts knot = MappedParts(KnotD(), TSquareSymmetry::HalfTurn, 0);
    // 1000 minus each coordinate of KnotD's (476, 650) would give (524, 350); the drawing has y
    // 352.
    knot[8].S1 = Milli(524, 352);
    AddFlourish(Shape, knot, MappedParts(EyeD(), TSquareSymmetry::HalfTurn, 0));
}

void AddFormSchnoerkel16(TGPExtPolygons& Shape)
{
    TExactParts knot = MappedPartsBackwards(KnotD(), TSquareSymmetry::MirrorY, 41);
    // Holds this point at y 352, like (524, 352) in form 15.
    knot[33].S2 = Milli(476, 352);
    AddFlourish(Shape, knot, MappedPartsBackwards(EyeD(), TSquareSymmetry::MirrorY, 5));
}
