#pragma once

// The enumerations shared by the save records, the constants and the features. Values are what
// the records store and names are formatted into resource names, keys and analytics, so neither
// may drift.

#include "engine/base/EnumNames.h"

namespace Game {

ENGINE_ENUM_VALUES(GameMode, int, (Level, 0), (DailyChallenge, 1), (PuzzlePack, 2), (CustomPuzzle, 3),
                   (AnniversaryLimited, 4), (Event, 5))

ENGINE_ENUM_VALUES(Difficulty, int, (Normal, 0), (Hard, 1), (Expert, 2))

ENGINE_ENUM_VALUES(PuzzlePackKey, int, (None, -1), (BabyAnimals, 0), (MasterpiecePainting, 1), (WorldHeritage, 2),
                   (Cats, 3), (WorldTravel, 4), (Dogs, 5), (Botanical, 6), (ClassicalComposers, 7), (MarineLife, 8),
                   (Birdwatching, 9), (WorldCastle, 10), (Lirvane, 11), (Paisley, 12), (Activity, 13), (Fruits, 14),
                   (Animals, 15), (Flowers, 16), (Aerial, 17))

ENGINE_ENUM_VALUES(EventKey, int, (None, -1), (TropicalParadise, 0), (SummerSunset, 1), (WorldLandmarks, 2),
                   (AutumnColors, 3), (HarvestFestival, 4), (Halloween, 5), (Thanksgiving, 6), (WinterHolidays, 7),
                   (Christmas, 8), (NewYear, 9), (WinterWonderland, 10))

// Four ranges of a hundred, one per kind; the First/Last markers name no skin.
ENGINE_ENUM_VALUES(SkinKey, int, (None, 0), (BgFirst, 200), (Bg00, 201), (Bg01, 202), (Bg02, 203), (Bg03, 204),
                   (Bg04, 205), (Bg05, 206), (Bg06, 207), (Bg07, 208), (Bg08, 209), (Bg09, 210), (Bg10, 211),
                   (Bg11, 212), (Bg12, 213), (Bg13, 214), (Bg14, 215), (BgAnniversary01, 280), (BgAnniversary02, 281),
                   (BgLast, 299), (FrameFirst, 300), (FrameNone, 301), (Frame01, 302), (Frame02, 303), (Frame03, 304),
                   (Frame04, 305), (Frame05, 306), (Frame06, 307), (Frame07, 308), (Frame08, 309), (Frame09, 310),
                   (Frame10, 311), (Frame11, 312), (Frame12, 313), (Frame13, 314), (Frame14, 315),
                   (FrameAnniversary01, 380), (FrameAnniversary02, 381), (FrameLast, 399), (TrailFirst, 400),
                   (TrailNone, 401), (Trail00, 402), (Trail01, 403), (Trail02, 404), (Trail03, 405), (Trail04, 406),
                   (Trail05, 407), (Trail06, 408), (Trail07, 409), (Trail08, 410), (Trail09, 411), (Trail10, 412),
                   (TrailLast, 499), (SuccessEffectFirst, 500), (SuccessEffect00, 501), (SuccessEffect01, 502),
                   (SuccessEffect02, 503), (SuccessEffect03, 504), (SuccessEffect04, 505), (SuccessEffect05, 506),
                   (SuccessEffect06, 507), (SuccessEffect07, 508), (SuccessEffect08, 509), (SuccessEffect09, 510),
                   (SuccessEffect10, 511), (SuccessEffect11, 512), (SuccessEffectLast, 599))

// Not in the order of the key ranges: Background is last although its keys are lowest.
ENGINE_ENUM_VALUES(SkinType, int, (Frame, 0), (Trail, 1), (SuccessEffect, 2), (Background, 3))

ENGINE_ENUM_VALUES(SkinState, int, (Lock, 0), (UnSelected, 1), (Selected, 2))

ENGINE_ENUM_VALUES(SkinUnlockType, int, (Random, 0), (Owned, 2), (AnniversaryMission, 3), (AnniversaryMission2, 4))

ENGINE_ENUM_VALUES(RoomKey, int, (Room1, 0), (Room2, 1), (Room3, 2))

ENGINE_ENUM_VALUES(ChallengeState, int, (Lock, 0), (Unlock, 1), (Cleared, 2), (Failed, 3))

ENGINE_ENUM_VALUES(PieceShapeType, int, (Square, 0), (Diamond, 1), (Circle, 2), (Triangle, 3), (Hexagon, 4),
                   (Jigsaw, 5), (Trapezoid, 6))

// The swap group of a piece; Fixed pieces never move.
ENGINE_ENUM_VALUES(PieceType, int, (Fixed, 0), (Type1, 1), (Type2, 2), (Type3, 3), (Type4, 4), (Type5, 5))

// The angles a piece may take besides 0, as the member name lists them.
ENGINE_ENUM_VALUES(PieceAngleCandidate, int, (None, 0), (R180, 1), (R120R240, 2), (R90R180R270, 3),
                   (R72R144R216R288, 4), (R60R120R180R240R300, 5))

}  // namespace Game
