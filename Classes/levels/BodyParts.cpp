/*
 * Holds the data of the game as one constant table, with no logic of its own. Each row joins two
 * commands, one to touch and one not to, with the boxes that count as a hit and the strokes of the
 * pointing hands. The vectors in the rows are filled when the program starts, so no initialiser of
 * a global in another source file may rely on the table.
 */
#include "Classes/levels/BodyParts.h"

namespace marrowpine {
namespace {

// These offsets move the puppet, not the view: -300 lowers it until the face comes in, and 400
// lifts it for the legs.
constexpr Point kFace{0, -300};
// Used only when the teeth are to be touched; the command not to touch them shows the whole face.
constexpr Point kMouth{0, -100};
constexpr Point kNeck{0, 0};
constexpr Point kChest{0, 200};
// The one offset that also shifts sideways.
constexpr Point kArms{-100, 200};
constexpr Point kLegs{0, 400};

// The box lies evenly about the picture's position: centred(80, 80) reaches 40 points each way.
constexpr Rect centred(float width, float height) { return Rect::around({}, {width, height}); }

}  // namespace

// Rows are filled by position, so their values must keep the order of the fields in BodyPart. A
// row beyond kBodyPartCount does not compile, but a missing one leaves a part with null strings
// and no boxes. The clips and pictures are named as files, so their spelling can change only
// together with the files. Equal ends, as for the teeth, keep the hand in place; the second hand
// of the wrist alone gives a point to go back to.
const std::array<BodyPart, kBodyPartCount> kBodyParts{{
    {"eye",
     {kFace, "jony says totch the eye.ogg", "jony said totch the eye.ogg"},
     {kFace, "jony says don't totch the eye.ogg", "jony said don't totch the eye.ogg"},
     {{"phase17_Eye_L.png", {-60, -20, 80, 80}}, {"phase17_Eye_R.png", {-16, -20, 80, 80}}},
     {{{490, 193}, {474, 220}}, {{701, 207}, {674, 227}}}},
    {"ear",
     {kFace, "jony says totch the ear.ogg", "Ooops jony said totch the ear.ogg"},
     {kFace, "jony says don't totch the ear.ogg", "Aa aa jony said don't totch the ear.ogg"},
     {{"phase17_Ear_L.png", centred(112, 124)}, {"phase17_Ear_R.png", centred(112, 124)}},
     {{{376, 152}, {354, 183}}, {{839, 172}, {812, 199}}}},
    {"hair",
     {kFace, "jony says totch the hair.ogg", "owww jony said totch the hair.ogg"},
     {kFace, "jony says don't totch the hair.ogg", "jony said don't totch the hair.ogg"},
     {{"phase17_Hair.png", {-282, -226, 564, 226}}},
     {{{585, 302}, {546, 343}}}},
    {"teeth",
     {kMouth, "jony says totch the teeth.ogg", "jony said totch the teeth.ogg"},
     {kFace, "jony says don't totch the teeth.ogg", "jony said don't totch the teeth.ogg"},
     {{"phase17_Teeth.png", centred(36, 36)}},
     {{{578, 305}, {578, 305}}}},
    {"nose",
     {kFace, "jony says totch the nose.ogg", "jony said totch the nose.ogg"},
     {kFace, "jony says don't totch the nose.ogg", "jony said don't totch the nose.ogg"},
     {{"phase17_Nose.png", centred(54, 54)}},
     {{{578, 200}, {603, 186}}}},
    {"neck",
     {kNeck, "jony says totch the neck.ogg", "jony said totch the neck.ogg"},
     {kNeck, "jony says don't totch the neck.ogg", "jony said don't totch the neck.ogg"},
     {{"phase17_neck.png", centred(54, 54)}},
     {{{590, 321}, {579, 337}}}},
    {"shoulder",
     {kChest, "jony says totch the shoulder.ogg", "jony said totch the shoulder.ogg"},
     {kArms, "jony says don't totch the shoulder.ogg", "jony said don't totch the shoulder.ogg"},
     {{"phase17_RIGHT-shoulder.png", {-24, -24, 54, 54}}, {"phase17_left-shoulder.png", {-24, -24, 54, 54}}},
     {{{703, 445}, {682, 474}}, {{401, 431}, {367, 472}}}},
    {"elbow",
     {kArms, "jony says touch the elbow.ogg", "jony said touch the elbow.ogg"},
     {kArms, "jony says dont touch the elbow.ogg", "jony said don't touch the elbow.ogg"},
     {{"phase17_left_elbow.png", centred(80, 80)}, {"phase17_RIght_Elbow.png", centred(80, 80)}},
     {{{354, 344}, {337, 380}}, {{653, 373}, {636, 399}}}},
    {"wrist",
     {kChest, "jony says totch the wrist.ogg", "jony said totch the wrist.ogg"},
     {kArms, "jony says don't totch the wrist.ogg", "jony said don't totch the wrist.ogg"},
     {{"phase17_RightHnad.png", centred(100, 100)}, {"phase17_Left_hand.png", centred(100, 100)}},
     {{{388, 278}, {378, 317}}, {{818, 271}, {808, 317}, Point{818, 278}}}},
    {"ankle",
     {kLegs, "jony says totch the ankle.ogg", "Aa aa jony said totch the ankle.ogg"},
     {kLegs, "jony says don't totch the ankle.ogg", "Ooops jony said don't totch the ankle.ogg"},
     {{"phase17_Right_Foot.png", centred(120, 120)}, {"phase17_left_foot.png", centred(120, 120)}},
     {{{502, 220}, {474, 245}}, {{682, 220}, {654, 245}}}},
    {"knee",
     {kLegs, "jony says totch the knee.ogg", "jony said totch the knee.ogg"},
     {kLegs, "jony says don't totch the knee.ogg", "jony said don't totch the knee.ogg"},
     {{"phase17_right_knee.png", centred(120, 120)}, {"phase17_left_knee.png", centred(120, 120)}},
     {{{489, 331}, {457, 376}}, {{730, 354}, {684, 366}}}},
}};

}  // namespace marrowpine
